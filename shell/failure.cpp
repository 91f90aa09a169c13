/*
 * Turns a caught exception into a Failure by rethrowing it and letting the first matching handler
 * fill in the type name, the message and the two flags, and separately completes message texts
 * with a period.
 */
#include "shell/failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "failures/exceptions.h"

namespace kalvadur::shell {

namespace {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

Failure describeFailure(std::exception_ptr caught) {
    try {
        // The pointer must hold an exception: rethrowing a null one is undefined.
        std::rethrow_exception(caught);
    } catch (const EAbort& failure) {
        return {failure.className(), failure.message(), true, false};
    } catch (const EMathError& failure) {
        return {failure.className(), failure.message(), false, true};
    } catch (const Exception& failure) {
        return {failure.className(), failure.message(), false, false};
    } catch (const std::exception& failure) {
        return {readableTypeName(typeid(failure)), failure.what(), false, false};
    } catch (...) {
        // A thrown value such as an int carries no message, but its type can still be named while
        // this handler is active.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return {type != nullptr ? readableTypeName(*type) : "unknown", "Unknown failure", false, false};
    }
}

std::string withFinalPeriod(std::string message) {
    // The test is on byte values: "failed" gets a period, while "failed." and "failed)" stay as
    // they are, since ')' sorts below '.'. The unsigned casts make a last byte of a non-ASCII
    // UTF-8 character count as high, so it gets one too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        message.push_back('.');
    }
    return message;
}

}  // namespace kalvadur::shell
