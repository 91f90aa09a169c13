// SPDX-License-Identifier: MIT
#pragma once
// x × 10^m by the three tables of powers of ten (10^a, 10^32b, 10^512c with
// |m| = a + 32b + 512c), one rounded multiplication or division per table.
// |m| >= 5120 gives an infinity (m > 0) or a zero (m < 0).

#include <array>
#include <cstdint>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur {

Extended scaleByPowerOfTen(Extended x, std::int64_t m, FloatExceptions& raised);

namespace detail {

// Each entry is the Extended nearest to its power of ten.
extern const std::array<Extended, 32> smallPowersOfTen;   // 10^0 .. 10^31
extern const std::array<Extended, 16> middlePowersOfTen;  // 10^(32b), b = 0 .. 15 (entry 0 unused)
extern const std::array<Extended, 10> largePowersOfTen;   // 10^(512c), c = 0 .. 9 (entry 0 unused)

}  // namespace detail
}  // namespace kalvadur
