// SPDX-License-Identifier: MIT
#pragma once
// A caught failure, as the failure displays see it.

#include <exception>
#include <string>

#include "kalvadur/core/failures/exceptions.h"

namespace kalvadur::toolkit {

struct Failure {
    std::string className;           // "EConvertError"; a C++ type name for other exceptions
    std::string message;             // UTF-8
    bool silent = false;             // EAbort: never shown
    bool fromFloatingPoint = false;  // EMathError or one of its kinds
    const void* raisedAt = nullptr;  // where our own failures were made; null for others
    TextSpan quoted{};               // the entry the message quotes (EConvertError); empty if none
};

Failure describeFailure(std::exception_ptr caught);

}  // namespace kalvadur::toolkit
