// SPDX-License-Identifier: MIT
#pragma once
// Extended: an 80-bit extended-precision number computed in software.
//
// Layout: sign bit, 15-bit exponent biased by 16383, 64-bit significand with
// an explicit integer bit. Every operation rounds once to 64 significant bits,
// to nearest with ties to even, and underflows gradually to denormals, giving
// the same bits as an x87 unit set to 64-bit precision with every exception
// masked. Nothing depends on the compiler's long double.
//
// Exceptional conditions are not hidden in global state: each operation adds
// what it met to the FloatExceptions passed to it.
//
// Every 80-bit pattern is a value. The encodings no operation produces are
// read as a 387 or later reads them: a pseudo-denormal (exponent 0, integer
// bit set) is a denormal worth as much as with exponent 1; an unnormal, a
// pseudo-infinity or a pseudo-NaN (integer bit clear under a non-zero
// exponent) is an unsupported format, which every operation refuses with
// invalid and the default NaN.

#include <bit>
#include <compare>
#include <cstdint>

namespace kalvadur {

// The x87 status bits, in the x87 order.
enum class FloatException : std::uint8_t {
    invalid = 0x01,
    denormalOperand = 0x02,
    divideByZero = 0x04,
    overflow = 0x08,
    underflow = 0x10,
    inexact = 0x20,
};

class FloatExceptions {
public:
    constexpr FloatExceptions() = default;
    constexpr FloatExceptions(FloatException e) : bits_(static_cast<std::uint8_t>(e)) {}
    static constexpr FloatExceptions fromBits(std::uint8_t bits) {
        FloatExceptions f;
        f.bits_ = bits & 0x3F;
        return f;
    }

    constexpr std::uint8_t bits() const { return bits_; }
    constexpr bool any() const { return bits_ != 0; }
    constexpr bool has(FloatException e) const { return (bits_ & static_cast<std::uint8_t>(e)) != 0; }
    constexpr FloatExceptions& operator|=(FloatExceptions other) {
        bits_ |= other.bits_;
        return *this;
    }
    constexpr FloatExceptions operator|(FloatExceptions other) const { return other |= *this; }
    constexpr FloatExceptions operator&(FloatExceptions other) const { return fromBits(bits_ & other.bits_); }
    constexpr FloatExceptions operator~() const { return fromBits(static_cast<std::uint8_t>(~bits_)); }
    constexpr bool operator==(const FloatExceptions&) const = default;

private:
    std::uint8_t bits_ = 0;
};

constexpr FloatExceptions operator|(FloatException a, FloatException b) { return FloatExceptions(a) | b; }

struct Extended {
    static constexpr std::uint16_t exponentBias = 16383;
    static constexpr std::uint16_t maxExponent = 0x7FFF;  // infinities and NaNs
    static constexpr std::uint64_t integerBit = 0x8000000000000000;

    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;  // sign in bit 15, biased exponent below

    static constexpr Extended fromParts(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
        return Extended{significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & 0x7FFF))};
    }
    static constexpr Extended infinity(bool negative) { return fromParts(negative, maxExponent, integerBit); }
    // The x87 "real indefinite", produced by an invalid operation.
    static constexpr Extended defaultNaN() { return fromParts(true, maxExponent, 0xC000000000000000); }

    constexpr bool sign() const { return (signExponent >> 15) != 0; }
    constexpr std::uint16_t exponent() const { return signExponent & 0x7FFF; }
    constexpr bool isZero() const { return exponent() == 0 && significand == 0; }
    constexpr bool isDenormal() const { return exponent() == 0 && significand != 0; }
    constexpr bool isInfinity() const { return exponent() == maxExponent && significand == integerBit; }
    constexpr bool isNaN() const { return exponent() == maxExponent && significand > integerBit; }
    constexpr bool isUnsupported() const { return exponent() != 0 && (significand & integerBit) == 0; }
    constexpr bool isSignalingNaN() const { return isNaN() && (significand & 0x4000000000000000) == 0; }

    constexpr bool operator==(const Extended&) const = default;  // bitwise
};

namespace fp {

constexpr Extended negate(Extended a) {
    return Extended{a.significand, static_cast<std::uint16_t>(a.signExponent ^ 0x8000)};
}

Extended add(Extended a, Extended b, FloatExceptions& raised);
Extended subtract(Extended a, Extended b, FloatExceptions& raised);
Extended multiply(Extended a, Extended b, FloatExceptions& raised);
Extended divide(Extended a, Extended b, FloatExceptions& raised);

// Ordered comparison; unordered when either is a NaN or unsupported. A
// signaling NaN or an unsupported format raises invalid.
std::partial_ordering compare(Extended a, Extended b, FloatExceptions& raised);

// Always exact.
Extended fromInt64(std::int64_t value);
constexpr Extended fromUint64(std::uint64_t value) {
    if (value == 0) return Extended{};
    const int shift = std::countl_zero(value);
    return Extended::fromParts(false, static_cast<std::uint16_t>(Extended::exponentBias + 63 - shift), value << shift);
}

// Rounds to nearest, ties to even. Outside -2^63 .. 2^63-1 (or a NaN, or an
// unsupported format) raises invalid and gives the "integer indefinite" -2^63.
std::int64_t toInt64(Extended a, FloatExceptions& raised);

}  // namespace fp
}  // namespace kalvadur
