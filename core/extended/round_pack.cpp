// SPDX-License-Identifier: MIT
#include <bit>

#include "extended/detail/primitives.h"

namespace kalvadur::fp::detail {

namespace {

// The rounding stage shared by the arithmetic: normalizeRoundPack removes leading zeros and passes
// on to roundPack, which rounds to nearest even, raises the flags and encodes the result. This
// constant is the value of extra that marks an exact tie.
constexpr std::uint64_t half = 0x8000000000000000;

}  // namespace

Extended roundPack(bool sign, std::int32_t exponent, std::uint64_t significand, std::uint64_t extra,
                   FloatExceptions& raised) {
    if (exponent <= 0) {
        // Tininess is judged after rounding, as if the exponent were unbounded.
        const bool roundsUpUnbounded = extra >= half;
        // With exponent 0, only an all-ones significand that rounds up reaches the smallest
        // normal, so only that case is not tiny.
        const bool tiny = exponent < 0 || !roundsUpUnbounded || significand != ~std::uint64_t{0};
        // Denormals share the scale of exponent 1, hence a shift of 1 - exponent. It is at least
        // 1, so the increment below cannot wrap.
        const auto shifted = shiftRightJamExtra(significand, extra, static_cast<std::uint32_t>(1 - exponent));
        significand = shifted.significand;
        extra = shifted.extra;
        if (extra != 0) {
            raised |= FloatException::inexact;
            if (tiny) raised |= FloatException::underflow;
        }
        if (extra >= half) {
            ++significand;
            if (extra == half) significand &= ~std::uint64_t{1};  // tie: to even
        }
        // A carry into the integer bit makes the smallest normal.
        return Extended::fromParts(sign, (significand & Extended::integerBit) != 0 ? 1 : 0, significand);
    }
    if (extra != 0) raised |= FloatException::inexact;
    if (extra >= half) {
        ++significand;
        // All ones plus one wraps to 0, meaning 2^64: the significand restarts at its top bit one
        // exponent higher. This comes before the overflow test, as the carry can itself reach
        // infinity.
        if (significand == 0) {
            significand = Extended::integerBit;
            ++exponent;
        } else if (extra == half) {
            significand &= ~std::uint64_t{1};  // tie: to even
        }
    }
    if (exponent >= Extended::maxExponent) {
        raised |= FloatException::overflow | FloatException::inexact;
        return Extended::infinity(sign);
    }
    return Extended::fromParts(sign, static_cast<std::uint16_t>(exponent), significand);
}

Extended normalizeRoundPack(bool sign, std::int32_t exponent, std::uint64_t significand, std::uint64_t extra,
                            FloatExceptions& raised) {
    // The leading bit, if any, lies in extra, 64 places lower.
    if (significand == 0) {
        if (extra == 0) return Extended::fromParts(sign, 0, 0);
        significand = extra;
        extra = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(significand);
    // Without this guard a shift of 0 would shift extra right by 64, which is undefined.
    if (shift != 0) {
        significand = (significand << shift) | (extra >> (64 - shift));
        extra <<= shift;
        exponent -= shift;
    }
    return roundPack(sign, exponent, significand, extra, raised);
}

}  // namespace kalvadur::fp::detail
