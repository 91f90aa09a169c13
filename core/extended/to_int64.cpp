// SPDX-License-Identifier: MIT
#include <limits>

#include "extended/detail/primitives.h"

namespace kalvadur::fp {

// Rounds an Extended to the nearest 64-bit integer, ties to even. NaNs, infinities, unsupported
// encodings and values out of range raise invalid and give the minimum integer, which is also the
// valid result for -2^63, so only the flag tells them apart.
std::int64_t toInt64(Extended a, FloatExceptions& raised) {
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    constexpr std::uint64_t limit = std::uint64_t{1} << 63;
    if (a.exponent() == Extended::maxExponent || a.isUnsupported()) {
        raised |= FloatException::invalid;
        return indefinite;
    }
    if (a.isZero()) return 0;

    // a = significand × 2^(exponent - bias - 63): shift right until the binary point is below bit 0.
    const std::int32_t shift = Extended::exponentBias + 63 - a.exponent();
    if (shift <= 0) {  // |a| >= 2^63: only -2^63 itself fits
        if (shift == 0 && a.sign() && a.significand == limit) return indefinite;
        raised |= FloatException::invalid;
        return indefinite;
    }
    const auto shifted = detail::shiftRightJamExtra(a.significand, 0, static_cast<std::uint32_t>(shift));
    std::uint64_t magnitude = shifted.significand;
    // For 2.5 the shift leaves 2 and an exact tie, and the even 2 stays; 3.5 leaves 3 and becomes
    // 4.
    if (shifted.extra > 0x8000000000000000 || (shifted.extra == 0x8000000000000000 && (magnitude & 1) != 0))
        ++magnitude;
    // Tested after rounding: 2^63 - 0.5 rounds up to 2^63, which fits only when negative.
    if (magnitude > limit || (magnitude == limit && !a.sign())) {
        raised |= FloatException::invalid;
        return indefinite;
    }
    if (shifted.extra != 0) raised |= FloatException::inexact;
    return a.sign() ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace kalvadur::fp
