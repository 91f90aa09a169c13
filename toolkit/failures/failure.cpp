// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/failures/failure.h"

#if defined(__GNUC__)
#include <cxxabi.h>
#endif

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "kalvadur/core/failures/exceptions.h"

namespace kalvadur::toolkit {

namespace {

// GCC and Clang give mangled names; MSVC's are readable as they are.
std::string readableTypeName(const std::type_info& type) {
#if defined(__GNUC__)
    int status = 0;
    // __cxa_demangle() allocates the name with malloc(), so it has to be released with free().
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) return demangled.get();
#endif
    // Reached under GCC and Clang too when demangling fails; the name then stays mangled.
    return type.name();
}

// Gives a name only while a handler is running, as in the catch (...) below, where there is no
// object to ask for its type.
std::string currentExceptionTypeName() {
#if defined(__GNUC__)
    if (const std::type_info* type = abi::__cxa_current_exception_type()) return readableTypeName(*type);
#endif
    return "unknown";
}

}  // namespace

// Rethrows the exception so that the handlers sort it by type; it must not be null. Handlers are
// tried in order, so the special types stand before the general ones.
Failure describeFailure(std::exception_ptr caught) {
    try {
        std::rethrow_exception(caught);
    } catch (const EAbort& failure) {
        return {failure.className(), failure.message(), true, false, failure.raisedAt()};
    } catch (const EConvertError& failure) {
        return {failure.className(), failure.message(), false, false, failure.raisedAt(), failure.quoted()};
    } catch (const EMathError& failure) {
        return {failure.className(), failure.message(), false, true, failure.raisedAt()};
    } catch (const Exception& failure) {
        return {failure.className(), failure.message(), false, false, failure.raisedAt()};
    } catch (const std::exception& failure) {
        // typeid of the reference gives the thrown object's own type: a std::out_of_range is named
        // as such, not as std::exception.
        return {readableTypeName(typeid(failure)), failure.what(), false, false};
    } catch (...) {
        return {currentExceptionTypeName(), "Unknown failure", false, false};
    }
}

}  // namespace kalvadur::toolkit
