// SPDX-License-Identifier: MIT
#include "extended/detail/primitives.h"

namespace kalvadur::fp {

// Divides two Extended values: special operands are settled first, then the significands go
// through one 128-by-64 division and roundPack. The order of the tests matters, because
// normalizedOperand needs finite, non-zero operands.
Extended divide(Extended a, Extended b, FloatExceptions& raised) {
    using namespace detail;
    const bool sign = a.sign() != b.sign();
    if (eitherUnsupported(a, b)) return invalidOperation(raised);
    if (a.isNaN() || b.isNaN()) return propagateNaN(a, b, raised);
    if (a.isInfinity()) {
        if (b.isInfinity()) return invalidOperation(raised);
        noteDenormalOperands(a, b, raised);
        return Extended::infinity(sign);
    }
    if (b.isInfinity()) {
        noteDenormalOperands(a, b, raised);
        return Extended::fromParts(sign, 0, 0);
    }
    if (b.isZero()) {
        // Zero over zero is invalid; another finite dividend gives a signed infinity, returned
        // before denormal operands are noted.
        if (a.isZero()) return invalidOperation(raised);
        raised |= FloatException::divideByZero;
        return Extended::infinity(sign);
    }
    noteDenormalOperands(a, b, raised);
    if (a.isZero()) return Extended::fromParts(sign, 0, 0);

    const Unpacked x = normalizedOperand(a), y = normalizedOperand(b);
    std::int32_t exponent = x.exponent - y.exponent + Extended::exponentBias;
    // Dividend as a 128-bit number chosen so that the quotient has exactly 64 bits.
    std::uint64_t high = x.significand, low = 0;
    // Halving the dividend keeps high below the divisor, as divide128By64 requires; the bit
    // shifted out moves to the top of low. For 6 / 2, high becomes 0x6000000000000000 and the
    // quotient 0xC000000000000000, which is 1.5 × 2.
    if (x.significand >= y.significand) {
        low = high << 63;
        high >>= 1;
    } else {
        --exponent;
    }
    std::uint64_t remainder = 0;
    const std::uint64_t quotient = divide128By64(high, low, y.significand, remainder);

    // The remainder against half the divisor gives the guard and sticky bits.
    std::uint64_t extra = 0;
    if (remainder != 0) {
        // Compared by subtraction, since doubling the remainder could overflow 64 bits.
        const std::uint64_t toDivisor = y.significand - remainder;
        if (remainder < toDivisor) {
            extra = 1;
        } else if (remainder == toDivisor) {
            extra = 0x8000000000000000;
        } else {
            extra = 0x8000000000000001;
        }
    }
    return roundPack(sign, exponent, quotient, extra, raised);
}

}  // namespace kalvadur::fp
