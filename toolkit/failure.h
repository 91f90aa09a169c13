#pragma once
// A caught failure, as the failure displays see it.

#include <exception>
#include <string>

namespace kalvadur::toolkit {

struct Failure {
    std::string className;           // "EConvertError"; a C++ type name for other exceptions
    std::string message;             // UTF-8
    bool silent = false;             // EAbort: never shown
    bool fromFloatingPoint = false;  // EMathError or one of its kinds
    const void* raisedAt = nullptr;  // where our own failures were made; null for others
};

Failure describeFailure(std::exception_ptr caught);

// The text of a failure box: the message, with "." added when its last byte
// (taken unsigned) is above the code of "." itself. So "." follows letters,
// digits, "/", ":", "?" and every byte of a non-ASCII character, but not a
// blank, a quote, a bracket, a comma or "-".
std::string withFinalPeriod(std::string message);

}  // namespace kalvadur::toolkit
