// SPDX-License-Identifier: MIT
#include "tests/support/operand_generator.h"

#include <algorithm>

namespace kalvadur::testing {

std::uint64_t OperandGenerator::significand() {
    constexpr std::uint64_t top = Extended::integerBit;
    switch (below(8)) {
        case 0:
            return top;  // a power of two
        case 1:
            return top | (std::uint64_t{1} << below(63));  // one more bit
        case 2:
            return ~std::uint64_t{0} << below(64) | top;  // a run of ones from the top
        case 3:
            return ~std::uint64_t{0} >> below(2) | top;  // all ones: carries
        case 4: {                                        // few low bits: exact results and ties
            const std::uint64_t bits = random_() | top;
            return bits & (~std::uint64_t{0} << below(64));
        }
        case 5:
            return top | (~std::uint64_t{0} >> (1 + below(63)));  // a run of ones below the integer bit
        default:
            return random_() | top;
    }
}

std::uint16_t OperandGenerator::exponent() {
    const auto around = [this](std::int32_t centre, std::int32_t spread) {
        const std::int32_t e =
            centre - spread + static_cast<std::int32_t>(below(static_cast<std::uint64_t>(2 * spread + 1)));
        return static_cast<std::uint16_t>(std::clamp(e, 1, 0x7FFE));
    };
    switch (below(7)) {
        case 0:
            return around(1, 70);  // smallest normals
        case 1:
            return around(0x1FFF, 70);  // products and quotients near underflow
        case 2:
            return around(0x3FFF, 70);  // ordinary values and the integer range
        case 3:
            return around(0x5FFF, 70);  // products near overflow
        case 4:
            return around(0x7FFE, 70);  // largest normals
        default:
            return static_cast<std::uint16_t>(1 + below(0x7FFE));
    }
}

Extended OperandGenerator::withExponent(std::int32_t exponent, bool negative) {
    if (exponent >= 1) {
        return Extended::fromParts(negative, static_cast<std::uint16_t>(std::min(exponent, 0x7FFE)), significand());
    }
    // A denormal: the normal significand shifted right as far as the exponent is below 1.
    const std::int32_t shift = 1 - exponent;
    const std::uint64_t sig = shift >= 64 ? 1 : std::max<std::uint64_t>(significand() >> shift, 1);
    return Extended::fromParts(negative, 0, sig);
}

Extended OperandGenerator::operand() {
    const bool negative = (random_() & 1) != 0;
    switch (below(36)) {
        case 0:
            return Extended::fromParts(negative, 0, 0);
        case 1:
            return Extended::fromParts(negative, 0, 1);  // smallest denormal
        case 2:
            return Extended::fromParts(negative, 0, Extended::integerBit - 1);  // largest denormal
        case 3:
            return Extended::fromParts(negative, 1, Extended::integerBit);  // smallest normal
        case 4:
            return Extended::fromParts(negative, 0x7FFE, ~std::uint64_t{0});  // largest normal
        case 5:
            return Extended::fromParts(negative, 0, std::uint64_t{1} << below(63));  // single-bit denormal
        case 6:
        case 7:
            return withExponent(-static_cast<std::int32_t>(below(70)), negative);  // denormals
        case 8:
            return Extended::infinity(negative);
        case 9:
            return Extended::fromParts(negative, Extended::maxExponent,
                                       random_() | 0x8000000000000001);  // NaN, quiet or signaling
        // Encodings no operation produces: a 387 reads the first as a denormal and refuses the rest.
        case 10:
            return Extended::fromParts(negative, 0, significand());  // pseudo-denormal
        case 11: {                                                   // unnormal
            const std::uint16_t e = exponent();
            const std::uint64_t sig = below(8) == 0 ? 0 : significand() >> (1 + below(63));
            return Extended::fromParts(negative, e, sig);
        }
        case 12:
            return Extended::fromParts(negative, Extended::maxExponent, 0);  // pseudo-infinity
        case 13:
            return Extended::fromParts(negative, Extended::maxExponent, (random_() >> 1) | 1);  // pseudo-NaN
        default: {
            const std::uint16_t e = exponent();
            return Extended::fromParts(negative, e, significand());
        }
    }
}

std::pair<Extended, Extended> OperandGenerator::pair() {
    const Extended a = operand();
    if (below(2) == 0 || a.exponent() == 0 || a.exponent() == Extended::maxExponent) return {a, operand()};
    const bool negative = (random_() & 1) != 0;
    std::int32_t exponentB = 0;
    switch (below(3)) {
        case 0:
            exponentB = a.exponent() - static_cast<std::int32_t>(below(70));
            break;  // sums that cancel or round
        case 1:
            exponentB = 0x3FFF * 2 - a.exponent() + 3 - static_cast<std::int32_t>(below(8));
            break;  // products near 1
        default:
            exponentB = a.exponent() - 0x3FFF + 3 - static_cast<std::int32_t>(below(8));
            break;  // quotients near 1
    }
    Extended b = withExponent(exponentB, negative);
    if (below(4) == 0)
        b.significand = (a.significand ^ (std::uint64_t{1} << below(64))) | Extended::integerBit;  // close significands
    if (b.exponent() == 0) b.significand &= ~Extended::integerBit;
    return {a, b};
}

Extended OperandGenerator::nearInteger() {
    const bool negative = (random_() & 1) != 0;
    // Exponents from 2^-2 to 2^65: fractions, halves and the edges of the 64-bit range.
    const auto exponent = static_cast<std::uint16_t>(Extended::exponentBias - 2 + below(68));
    std::uint64_t sig = significand();
    if (below(3) == 0) sig = (sig & (~std::uint64_t{0} << 2)) | (below(2) << 1);  // ties at the last bits
    if (below(8) == 0) return Extended::fromParts(negative, 0, random_() >> 1);   // a denormal
    return Extended::fromParts(negative, exponent, sig | Extended::integerBit);
}

}  // namespace kalvadur::testing
