// SPDX-License-Identifier: MIT
#pragma once
// The host's x87 unit as a reference for Extended, where the host has one.
// Each call runs one hardware operation on 80-bit operands at the default
// 64-bit precision, rounding to nearest, every exception masked, and returns
// the result bits with the x87 status flags it raised.

#include <cstdint>
#include <optional>

#include "core/extended/extended.h"

namespace kalvadur::testing {

struct X87Result {
    Extended value;
    FloatExceptions raised;
};

struct X87IntResult {
    std::int64_t value;
    FloatExceptions raised;
};

enum class X87Operation { add, subtract, multiply, divide };

// True when the host's long double is the x87 80-bit format.
bool hasX87();

X87Result x87Apply(X87Operation operation, Extended a, Extended b);
X87IntResult x87ToInt64(Extended a);
X87Result x87FromInt64(std::int64_t value);

}  // namespace kalvadur::testing
