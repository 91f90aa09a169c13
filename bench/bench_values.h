// SPDX-License-Identifier: MIT
#pragma once
// What the benchmarks share: the typical entries of the computation and the
// hardware long double holding the same value as an Extended, for the peers.

#include <array>
#include <string_view>

#include "kalvadur/core/extended/extended.h"
#include "tests/support/long_double_bits.h"

namespace kalvadur::bench {

// Entries a user types: a whole number, a short fraction, an exponent, and a
// result of the computation printed to 20 digits.
inline constexpr std::array<std::string_view, 4> typicalEntries = {"58", "0.3", "1.08e10", "343.47032481697209477"};

// The same value as a hardware long double, for the peers: the same bits
// where long double is the x87 format, the nearest value elsewhere.
using testing::toLongDouble;

}  // namespace kalvadur::bench
