// SPDX-License-Identifier: MIT
#include <utility>

#include "extended/detail/primitives.h"

namespace kalvadur::fp {

namespace {

using namespace detail;

// A finite operand with a denormal's exponent taken as 1, so that exponents
// of normals and denormals line up without normalising.
struct Aligned {
    std::int32_t exponent;
    std::uint64_t significand;
};

Aligned aligned(Extended a) { return {a.exponent() == 0 ? 1 : a.exponent(), a.significand}; }

Extended addMagnitudes(bool sign, Aligned x, Aligned y, FloatExceptions& raised) {
    if (x.exponent < y.exponent) std::swap(x, y);
    const auto shifted = shiftRightJamExtra(y.significand, 0, static_cast<std::uint32_t>(x.exponent - y.exponent));
    std::uint64_t sum = x.significand + shifted.significand;
    std::uint64_t extra = shifted.extra;
    std::int32_t exponent = x.exponent;
    if (sum < x.significand) {  // carry out of the top bit
        extra = (sum << 63) | (extra != 0 ? 1u : 0u);
        sum = (sum >> 1) | Extended::integerBit;
        ++exponent;
    } else if ((sum & Extended::integerBit) == 0) {
        return Extended::fromParts(sign, 0, sum);  // two denormals with a denormal sum: exact
    }
    return roundPack(sign, exponent, sum, extra, raised);
}

Extended subtractMagnitudes(bool sign, Aligned x, Aligned y, FloatExceptions& raised) {
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y);
        sign = !sign;
    }
    if (x.exponent == y.exponent && x.significand == y.significand) {
        return Extended::fromParts(false, 0, 0);  // an exact zero difference is +0 when rounding to nearest
    }
    const auto shifted = shiftRightJamExtra(y.significand, 0, static_cast<std::uint32_t>(x.exponent - y.exponent));
    // (x.significand : 0) - (shifted.significand : shifted.extra), 128 bits wide.
    const std::uint64_t extra = std::uint64_t{0} - shifted.extra;
    const std::uint64_t difference = x.significand - shifted.significand - (shifted.extra != 0 ? 1u : 0u);
    return normalizeRoundPack(sign, x.exponent, difference, extra, raised);
}

Extended addFinite(Extended a, Extended b, FloatExceptions& raised) {
    if (a.sign() == b.sign()) return addMagnitudes(a.sign(), aligned(a), aligned(b), raised);
    return subtractMagnitudes(a.sign(), aligned(a), aligned(b), raised);
}

}  // namespace

Extended add(Extended a, Extended b, FloatExceptions& raised) {
    if (bothNormal(a, b)) [[likely]]
        return addFinite(a, b, raised);  // the common case needs none of the tests below
    if (eitherUnsupported(a, b)) return invalidOperation(raised);
    if (a.isNaN() || b.isNaN()) return propagateNaN(a, b, raised);
    if (a.isInfinity() || b.isInfinity()) {
        if (a.isInfinity() && b.isInfinity() && a.sign() != b.sign()) return invalidOperation(raised);
        noteDenormalOperands(a, b, raised);
        return a.isInfinity() ? a : b;
    }
    noteDenormalOperands(a, b, raised);
    if (a.isZero() && b.isZero()) return Extended::fromParts(a.sign() && b.sign(), 0, 0);
    if (a.isZero()) return withoutPseudoDenormal(b);
    if (b.isZero()) return withoutPseudoDenormal(a);
    return addFinite(a, b, raised);
}

Extended subtract(Extended a, Extended b, FloatExceptions& raised) {
    if (b.isNaN()) return add(a, b, raised);  // a NaN keeps its sign
    return add(a, negate(b), raised);
}

}  // namespace kalvadur::fp
