// SPDX-License-Identifier: MIT
#include "extended/detail/primitives.h"

namespace kalvadur::fp {

// Multiplies two Extended values by settling special operands, forming the full 128-bit product of
// the significands and handing both halves to roundPack, so nothing is lost before rounding.
Extended multiply(Extended a, Extended b, FloatExceptions& raised) {
    using namespace detail;
    const bool sign = a.sign() != b.sign();
    if (eitherUnsupported(a, b)) return invalidOperation(raised);
    if (a.isNaN() || b.isNaN()) return propagateNaN(a, b, raised);
    if (a.isInfinity() || b.isInfinity()) {
        if (a.isZero() || b.isZero()) return invalidOperation(raised);
        noteDenormalOperands(a, b, raised);
        return Extended::infinity(sign);
    }
    noteDenormalOperands(a, b, raised);
    if (a.isZero() || b.isZero()) return Extended::fromParts(sign, 0, 0);

    const Unpacked x = normalizedOperand(a), y = normalizedOperand(b);
    // Assumes a product of at least 2, hence bias - 1. For 1 × 1 this gives 0x4000, and the single
    // shift below brings it back to 0x3FFF. One shift suffices because both significands have
    // their top bit set.
    std::int32_t exponent = x.exponent + y.exponent - (Extended::exponentBias - 1);
    Uint128 product = multiply64To128(x.significand, y.significand);
    if ((product.high & Extended::integerBit) == 0) {
        product.high = (product.high << 1) | (product.low >> 63);
        product.low <<= 1;
        --exponent;
    }
    return roundPack(sign, exponent, product.high, product.low, raised);
}

}  // namespace kalvadur::fp
