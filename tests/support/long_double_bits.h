// SPDX-License-Identifier: MIT
#pragma once
// Extended and the compiler's long double, for the tests, the benchmarks and
// the fuzz targets, which set the core against the C library and the hardware.
// Where long double is the x87 80-bit format the two share their bits; elsewhere
// (8 bytes, or the 16-byte IEEE format) they only share values.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur::testing {

inline constexpr bool longDoubleIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

namespace detail {

using LongDoubleBytes = std::array<unsigned char, sizeof(long double)>;
// The x87 layout: significand in the first 8 bytes, sign and exponent in the
// next 2, padding after; only as many bytes as the type has.
inline constexpr std::size_t significandBytes = std::min<std::size_t>(8, sizeof(long double));
inline constexpr std::size_t signExponentBytes = std::min<std::size_t>(2, sizeof(long double) - significandBytes);

}  // namespace detail

// The same bits where long double is the x87 format; elsewhere the nearest
// value (an unsupported x87 encoding gives its value as if it were normal).
inline long double toLongDouble(Extended a) {
    if constexpr (longDoubleIsX87) {
        detail::LongDoubleBytes bytes{};
        std::memcpy(bytes.data(), &a.significand, detail::significandBytes);
        std::memcpy(bytes.data() + detail::significandBytes, &a.signExponent, detail::signExponentBytes);
        return std::bit_cast<long double>(bytes);
    } else {
        long double magnitude = 0;
        if (a.exponent() == Extended::maxExponent) {
            magnitude = (a.significand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                                  : std::numeric_limits<long double>::quiet_NaN();
        } else {
            const int exponent = a.exponent() == 0 ? 1 : a.exponent();
            magnitude = std::ldexp(static_cast<long double>(a.significand), exponent - Extended::exponentBias - 63);
        }
        return a.sign() ? -magnitude : magnitude;
    }
}

// The bits of an x87 long double; meaningful only where long double is the
// x87 format, and never reading past the type elsewhere.
inline Extended fromLongDouble(long double x) {
    const auto bytes = std::bit_cast<detail::LongDoubleBytes>(x);
    Extended a;
    std::memcpy(&a.significand, bytes.data(), detail::significandBytes);
    std::memcpy(&a.signExponent, bytes.data() + detail::significandBytes, detail::signExponentBytes);
    return a;
}

}  // namespace kalvadur::testing
