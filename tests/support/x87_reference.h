// SPDX-License-Identifier: MIT
#pragma once
// The host's x87 unit as a reference for Extended, where the host has one.
// Each call runs one hardware operation on 80-bit operands at the default
// 64-bit precision, rounding to nearest, every exception masked, and returns
// the result with the x87 status flags it raised.

#include <compare>
#include <cstdint>

#include "kalvadur/core/extended/extended.h"
#include "tests/support/operations.h"

namespace kalvadur::testing {

struct X87Result {
    Extended value;
    FloatExceptions raised;
};

struct X87IntResult {
    std::int64_t value;
    FloatExceptions raised;
};

struct X87Ordering {
    std::partial_ordering value;
    FloatExceptions raised;
};

// True when the host's long double is the x87 80-bit format and the unit
// behind it is a real one, not an emulator's.
bool hasX87();

X87Result x87Apply(Operation operation, Extended a, Extended b);
// The unordered compare (fucom), which raises invalid only for a signaling
// NaN or an unsupported format.
X87Ordering x87Compare(Extended a, Extended b);
X87IntResult x87ToInt64(Extended a);
X87Result x87FromInt64(std::int64_t value);

}  // namespace kalvadur::testing
