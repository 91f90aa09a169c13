// SPDX-License-Identifier: MIT
#pragma once
// The four arithmetic operations as data, for tables of cases, the seeded
// sweeps against the x87 unit and the dump that compares platforms.

#include <array>
#include <string_view>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur::testing {

enum class Operation { add, subtract, multiply, divide };

inline constexpr std::array<Operation, 4> allOperations = {Operation::add, Operation::subtract, Operation::multiply,
                                                           Operation::divide};

inline Extended apply(Operation operation, Extended a, Extended b, FloatExceptions& raised) {
    switch (operation) {
        case Operation::add:
            return fp::add(a, b, raised);
        case Operation::subtract:
            return fp::subtract(a, b, raised);
        case Operation::multiply:
            return fp::multiply(a, b, raised);
        case Operation::divide:
            return fp::divide(a, b, raised);
    }
    return {};
}

inline std::string_view operationName(Operation operation) {
    switch (operation) {
        case Operation::add:
            return "add";
        case Operation::subtract:
            return "subtract";
        case Operation::multiply:
            return "multiply";
        case Operation::divide:
            return "divide";
    }
    return "unknown";
}

}  // namespace kalvadur::testing
