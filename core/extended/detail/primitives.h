// SPDX-License-Identifier: MIT
#pragma once
// Integer building blocks of the Extended operations. Portable: no 128-bit
// compiler types, so every compiler produces the same bits.

#include <bit>
#include <cstdint>
#if defined(_MSC_VER) && defined(_M_X64)
#include <intrin.h>
#endif

#include "kalvadur/core/extended/extended.h"

namespace kalvadur::fp::detail {

struct Uint128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

constexpr Uint128 multiply64To128(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFF) + (highLow & 0xFFFFFFFF);
    return Uint128{highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
                   (middle << 32) | (lowLow & 0xFFFFFFFF)};
}

// (high:low) / divisor for a divisor with its top bit set and high < divisor,
// so that the quotient fits in 64 bits. Two-digit long division in base 2^32.
constexpr std::uint64_t divide128By64Portable(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                              std::uint64_t& remainder) {
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & 0xFFFFFFFF;
    const std::uint64_t lowHigh = low >> 32, lowLow = low & 0xFFFFFFFF;

    std::uint64_t q1 = high / divisorHigh;
    std::uint64_t rest = high - q1 * divisorHigh;
    while (q1 >= base || q1 * divisorLow > ((rest << 32) | lowHigh)) {
        --q1;
        rest += divisorHigh;
        if (rest >= base) break;
    }
    const std::uint64_t partial = (high << 32) + lowHigh - q1 * divisor;  // exact modulo 2^64: it is below divisor

    std::uint64_t q0 = partial / divisorHigh;
    rest = partial - q0 * divisorHigh;
    while (q0 >= base || q0 * divisorLow > ((rest << 32) | lowLow)) {
        --q0;
        rest += divisorHigh;
        if (rest >= base) break;
    }
    remainder = (partial << 32) + lowLow - q0 * divisor;
    return (q1 << 32) | q0;
}

// As divide128By64Portable, by the processor's own 128-by-64 division where
// there is one: quotient and remainder are exact integers either way.
inline std::uint64_t divide128By64(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                   std::uint64_t& remainder) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    std::uint64_t quotient = 0;
    asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(divisor));
    return quotient;
#elif defined(_MSC_VER) && defined(_M_X64)
    return _udiv128(high, low, divisor, &remainder);
#else
    return divide128By64Portable(high, low, divisor, remainder);
#endif
}

// A significand with the bits shifted out of it: the top bit of `extra` is the
// first bit below the significand (guard), any lower set bit is sticky.
struct SignificandWithExtra {
    std::uint64_t significand = 0;
    std::uint64_t extra = 0;
};

constexpr SignificandWithExtra shiftRightJamExtra(std::uint64_t significand, std::uint64_t extra,
                                                  std::uint32_t distance) {
    if (distance == 0) return {significand, extra};
    if (distance < 64) {
        return {significand >> distance, (significand << (64 - distance)) | (extra != 0 ? 1u : 0u)};
    }
    const bool lost = extra != 0;
    if (distance == 64) return {0, significand | (lost ? 1u : 0u)};
    if (distance < 128) {
        const std::uint64_t dropped = significand << (128 - distance);
        return {0, (significand >> (distance - 64)) | (dropped != 0 || lost ? 1u : 0u)};
    }
    return {0, significand != 0 || lost ? 1u : 0u};
}

// Rounds sign × (significand.extra) × 2^(exponent - bias - 63) to nearest even
// and packs it. The significand has its top bit set unless the value is a
// denormal with exponent 0. Exponents out of range become denormals, zeros or
// infinities. Every operation that can round ends here.
Extended roundPack(bool sign, std::int32_t exponent, std::uint64_t significand, std::uint64_t extra,
                   FloatExceptions& raised);

// As roundPack, for a significand that may have leading zeros.
Extended normalizeRoundPack(bool sign, std::int32_t exponent, std::uint64_t significand, std::uint64_t extra,
                            FloatExceptions& raised);

// A finite non-zero supported operand as (exponent, significand with top bit
// set); a denormal gets an exponent of 1 - shift, possibly below 1. Every
// divisor reaching the 128-by-64 division comes from here, so its top bit is
// set and the quotient fits.
struct Unpacked {
    std::int32_t exponent;
    std::uint64_t significand;
};

constexpr Unpacked normalizedOperand(Extended a) {
    if (a.exponent() != 0) return {a.exponent(), a.significand};
    const int shift = std::countl_zero(a.significand);
    return {1 - shift, a.significand << shift};
}

// Both operands normal numbers: no special value, no denormal, nothing
// unsupported.
constexpr bool bothNormal(Extended a, Extended b) {
    constexpr unsigned normalExponents = Extended::maxExponent - 1;  // 1 .. 0x7FFE, counted from 0
    return (a.significand & b.significand & Extended::integerBit) != 0 && a.exponent() - 1u < normalExponents &&
           b.exponent() - 1u < normalExponents;
}

// An unsupported operand makes any operation invalid, before a NaN operand
// counts. Two integer bits set, the common case, rule both out in one test.
constexpr bool eitherUnsupported(Extended a, Extended b) {
    return (a.significand & b.significand & Extended::integerBit) == 0 && (a.isUnsupported() || b.isUnsupported());
}

// What an invalid operation gives: the default NaN, with invalid raised.
inline Extended invalidOperation(FloatExceptions& raised) {
    raised |= FloatException::invalid;
    return Extended::defaultNaN();
}

// A pseudo-denormal as the denormal encoding of its value would be, were
// there one: exponent 1. Other values unchanged.
constexpr Extended withoutPseudoDenormal(Extended a) {
    if (a.exponent() == 0 && (a.significand & Extended::integerBit) != 0)
        return Extended::fromParts(a.sign(), 1, a.significand);
    return a;
}

// The NaN an operation with a NaN operand gives, quieted, by the x87 rules.
Extended propagateNaN(Extended a, Extended b, FloatExceptions& raised);

// Raises denormalOperand when an operand is a denormal.
constexpr void noteDenormalOperands(Extended a, Extended b, FloatExceptions& raised) {
    if (a.isDenormal() || b.isDenormal()) raised |= FloatException::denormalOperand;
}

}  // namespace kalvadur::fp::detail
