// SPDX-License-Identifier: MIT
// The integer building blocks of the arithmetic, against the compiler's
// 128-bit integers where it has them.
#include "core/extended/detail/primitives.h"

#include <gtest/gtest.h>

#include <random>

namespace kalvadur::fp::detail {
namespace {

#if defined(__SIZEOF_INT128__)
// __extension__ keeps pedantic builds from warning about the nonstandard type.
__extension__ typedef unsigned __int128 Reference;

TEST(Primitives, MultiplyAndDivideAgainst128BitIntegers) {
    // The fixed seed makes a failure repeat with the same operands.
    std::mt19937_64 random(0x5072696D69746976);
    for (int i = 0; i < 1'000'000; ++i) {
        // One draw per statement: the order of draws inside an expression is the compiler's choice.
        const std::uint64_t aBits = random();
        // A shift of 0 to 63 spreads the operands over all bit lengths; unshifted draws would
        // nearly all be close to 64 bits long.
        const std::uint64_t a = aBits >> (random() % 64);
        const std::uint64_t bBits = random();
        const std::uint64_t b = bBits >> (random() % 64);
        const Uint128 product = multiply64To128(a, b);
        const Reference expected = Reference{a} * b;
        ASSERT_EQ(product.high, static_cast<std::uint64_t>(expected >> 64));
        ASSERT_EQ(product.low, static_cast<std::uint64_t>(expected));

        const std::uint64_t divisor = random() | Extended::integerBit;
        // The high word must stay below the divisor, or the quotient would not fit in 64 bits.
        // Every eighth round takes the largest one allowed, divisor - 1, which pushes the quotient
        // to at least 2^64 - 2.
        const std::uint64_t high = (i % 8 == 0) ? divisor - 1 : random() % divisor;
        const std::uint64_t low = random();
        const Reference dividend = (Reference{high} << 64) | low;
        std::uint64_t portableRemainder = 0, remainder = 0;
        const std::uint64_t portable = divide128By64Portable(high, low, divisor, portableRemainder);
        ASSERT_EQ(portable, static_cast<std::uint64_t>(dividend / divisor)) << high << ':' << low << " / " << divisor;
        ASSERT_EQ(portableRemainder, static_cast<std::uint64_t>(dividend % divisor));
        // The portable result has just been checked against the reference, so it can now stand as
        // the expected value for divide128By64.
        ASSERT_EQ(divide128By64(high, low, divisor, remainder), portable);
        ASSERT_EQ(remainder, portableRemainder);
    }
}
#endif

// Divisors whose 32-bit halves drive the long division's correction steps.
TEST(Primitives, PortableDivisionCorrectionSteps) {
    // All have the top bit set. A quotient digit estimated from the upper half alone comes out too
    // large when the lower half is big, as in 0x80000000FFFFFFFF.
    constexpr std::uint64_t divisors[] = {
        0x8000000000000000, 0x8000000000000001, 0x80000000FFFFFFFF, 0x8000000100000000, 0xFFFFFFFF00000000,
        0xFFFFFFFFFFFFFFFF, 0xFFFFFFFF80000000, 0x800000007FFFFFFF, 0xC000000000000000, 0x80000001FFFFFFFF,
    };
    std::mt19937_64 random(0x436F7272656374);
    for (const std::uint64_t divisor : divisors) {
        for (int i = 0; i < 20'000; ++i) {
            // All three choices stay below the divisor. The second clears the lower half:
            // 0x80000000FFFFFFFF gives 0x8000000000000000. As i % 3 and i % 2 vary independently,
            // each choice meets both kinds of low word.
            const std::uint64_t high =
                i % 3 == 0 ? divisor - 1
                           : (i % 3 == 1 ? (divisor - 1) & ~std::uint64_t{0xFFFFFFFF} : random() % divisor);
            const std::uint64_t low = i % 2 == 0 ? ~std::uint64_t{0} - (random() & 0xFF) : random();
            std::uint64_t portableRemainder = 0, remainder = 0;
            const std::uint64_t quotient = divide128By64Portable(high, low, divisor, portableRemainder);
            // The two divisions are compared with each other, so this test also runs where the
            // compiler has no 128-bit integer.
            ASSERT_EQ(quotient, divide128By64(high, low, divisor, remainder)) << high << ':' << low << " / " << divisor;
            ASSERT_EQ(portableRemainder, remainder);
        }
    }
}

TEST(Primitives, ShiftRightJamKeepsGuardAndSticky) {
    // In the extra word this bit alone means exactly half a unit of the significand; with any
    // lower bit set it means more than half.
    constexpr std::uint64_t top = 0x8000000000000000;
    const struct {
        std::uint64_t significand, extra;
        std::uint32_t distance;
        std::uint64_t expectedSignificand, expectedExtra;
    } rows[] = {
        {0xF, 0, 0, 0xF, 0},
        {0xF, 0, 1, 0x7, top},
        {0xF, 1, 1, 0x7, top | 1},
        {top | 1, 0, 64, 0, top | 1},
        {top | 1, 0, 65, 0, (top >> 1) | 1},
        {top, 0, 65, 0, top >> 1},
        {top, 0, 127, 0, 1},
        {top, 0, 128, 0, 1},
        {0, 0, 300, 0, 0},
        {0, 5, 300, 0, 1},
    };
    // The pair shifts right as one 128-bit number, and any bits lost set the lowest bit of extra.
    // For {0xF, 1, 1} the significand becomes 7, its lost bit becomes the top of extra, and the
    // old extra leaves only the sticky 1. At 128 and beyond a nonzero input still gives 1, so
    // inexactness is not forgotten.
    for (const auto& row : rows) {
        const auto shifted = shiftRightJamExtra(row.significand, row.extra, row.distance);
        EXPECT_EQ(shifted.significand, row.expectedSignificand) << row.distance;
        EXPECT_EQ(shifted.extra, row.expectedExtra) << row.distance;
    }
}

}  // namespace
}  // namespace kalvadur::fp::detail
