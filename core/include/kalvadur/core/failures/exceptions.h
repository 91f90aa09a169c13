// SPDX-License-Identifier: MIT
#pragma once
// Failures: raised as C++ exceptions, never returned. Each carries its message
// text, tells its class name at run time and remembers the code address
// that raised it.

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

namespace kalvadur {

class Exception : public std::exception {
public:
    // Out of line, so that its return address lies in the code that raised
    // the failure (the constructors of the kinds below are inline).
    explicit Exception(std::string message);
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const char* className() const noexcept { return "Exception"; }
    // Where the failure was made; null where the compiler cannot tell.
    const void* raisedAt() const noexcept { return raisedAt_; }

private:
    std::string message_;
    const void* raisedAt_ = nullptr;
};

// A part of a message, in bytes.
struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

// A text that is not a valid number. Its message quotes the text, and says
// where: a display sets the text apart from the sentence around it, since
// the text may hold right-to-left characters.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    EConvertError(std::string message, TextSpan quoted) : Exception(std::move(message)), quoted_(quoted) {}
    const char* className() const noexcept override { return "EConvertError"; }
    // The quoted text; empty when the message quotes none.
    TextSpan quoted() const noexcept { return quoted_; }

private:
    TextSpan quoted_;
};

// The floating-point failures, each with its fixed message.
class EMathError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EMathError"; }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    const char* className() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    const char* className() const noexcept override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    const char* className() const noexcept override { return "EOverflow"; }
};

class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
    const char* className() const noexcept override { return "EUnderflow"; }
};

// The silent failure: it ends what raised it and is never shown.
class EAbort : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EAbort"; }
};

// A layout, or a value in it, that cannot be read.
class EReadError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EReadError"; }
};

// Not enough memory for what was asked, found before anything was changed.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
    const char* className() const noexcept override { return "EOutOfMemory"; }
};

// A resource the program needs is missing from it.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EResNotFound"; }
};

}  // namespace kalvadur
