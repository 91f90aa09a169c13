// SPDX-License-Identifier: MIT
#pragma once
// What the benchmarks share: the typical entries of the computation and the
// hardware long double holding the same bits as an Extended, for the peers.

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/extended/extended.h"

namespace kalvadur::bench {

// Entries a user types: a whole number, a short fraction, an exponent, and a
// result of the computation printed to 20 digits.
inline constexpr std::array<std::string_view, 4> typicalEntries = {"58", "0.3", "1.08e10", "343.47032481697209477"};

inline constexpr bool longDoubleIsX87 = std::numeric_limits<long double>::digits == 64;

// The same value as a hardware long double: the same bits where long double
// is the x87 format, the nearest value elsewhere (the peers only need a
// value of the same size).
inline long double toLongDouble(Extended a) {
    if constexpr (longDoubleIsX87) {
        std::array<unsigned char, sizeof(long double)> bytes{};
        std::memcpy(bytes.data(), &a.significand, sizeof a.significand);
        std::memcpy(bytes.data() + sizeof a.significand, &a.signExponent, sizeof a.signExponent);
        return std::bit_cast<long double>(bytes);
    } else {
        const long double magnitude =
            std::ldexp(static_cast<long double>(a.significand), static_cast<int>(a.exponent()) - Extended::exponentBias - 63);
        return a.sign() ? -magnitude : magnitude;
    }
}

}  // namespace kalvadur::bench
