// SPDX-License-Identifier: MIT
// The power-of-ten tables and the scaling built on them.
#include "core/conversion/power_of_ten.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/extended_format.h"

namespace kalvadur {
namespace {

using testing::hex;

// An unsigned integer of any size, little-endian in 32-bit limbs: just enough
// to hold 10^4608 exactly.
class BigInteger {
public:
    // The value must not be zero where nearestExtended is used: its shift by 64 - length needs at
    // least one significant bit.
    explicit BigInteger(std::uint32_t value) : limbs_{value} {}

    // Multiplies in place from the lowest limb up. The largest product plus carry is (2^32 - 1)^2
    // + (2^32 - 1), which still fits in 64 bits.
    void multiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        // A limb is added only for a nonzero carry, so the top limb stays nonzero and bitLength
        // can count from it.
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    std::size_t bitLength() const {
        return limbs_.size() * 32 - static_cast<std::size_t>(std::countl_zero(limbs_.back()));
    }
    bool bit(std::size_t i) const { return i / 32 < limbs_.size() && ((limbs_[i / 32] >> (i % 32)) & 1) != 0; }
    bool anyBitBelow(std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i)
            if (bit(i)) return true;
        return false;
    }

    // The nearest Extended, ties to even.
    Extended nearestExtended() const {
        const std::size_t length = bitLength();
        const std::size_t low = length > 64 ? length - 64 : 0;
        std::uint64_t significand = 0;
        for (std::size_t i = length; i-- > low;) significand = (significand << 1) | (bit(i) ? 1u : 0u);
        // A number shorter than 64 bits moves up until its leading one is the integer bit: 10 has
        // length 4, so 0xA shifts by 60 to 0xA000000000000000 and the exponent is 0x3FFF + 3 =
        // 0x4002.
        significand <<= (64 - (length - low));
        auto exponent = static_cast<std::uint16_t>(Extended::exponentBias + length - 1);
        // Bit low - 1 is worth half a unit in the last place. It rounds up when a lower bit is
        // also set, or on an exact tie when the significand is odd.
        if (low > 0 && bit(low - 1) && (anyBitBelow(low - 1) || (significand & 1) != 0)) {
            // Rounding up all ones wraps to zero; the value is then the next power of two.
            if (++significand == 0) {
                significand = Extended::integerBit;
                ++exponent;
            }
        }
        return Extended::fromParts(false, exponent, significand);
    }

private:
    std::vector<std::uint32_t> limbs_;
};

TEST(PowerOfTen, TablesHoldNearestValues) {
    BigInteger power(1);
    // At the top of each round power is exactly 10^k; 4608 is 9 * 512, the last large entry
    // checked.
    for (std::size_t k = 0; k <= 4608; ++k) {
        const std::string nearest = hex(power.nearestExtended());
        if (k < 32) {
            EXPECT_EQ(hex(detail::smallPowersOfTen[k]), nearest) << "1e" << k;
        }
        if (k % 32 == 0 && k / 32 >= 1 && k / 32 < 16) {
            EXPECT_EQ(hex(detail::middlePowersOfTen[k / 32]), nearest) << "1e" << k;
        }
        if (k % 512 == 0 && k / 512 >= 1) {
            EXPECT_EQ(hex(detail::largePowersOfTen[k / 512]), nearest) << "1e" << k;
        }
        power.multiplyBy(10);
    }
}

TEST(PowerOfTen, ScalingSteps) {
    const Extended one = fp::fromInt64(1);
    struct Row {
        std::int64_t m;
        const char* bits;
    };
    // Small power first, then middle, then large, one rounding each.
    constexpr Row rows[] = {
        {0, "3FFF:8000000000000000"},     {27, "4058:CECB8F27F4200F3A"},  // exact
        {-1, "3FFB:CCCCCCCCCCCCCCCD"},    {4932, "7FFE:D72CB2A95C7EF6CD"}, {-5119, "0000:0000000000000000"},
        {-5120, "0000:0000000000000000"}, {5120, "7FFF:8000000000000000"}, {-1000000000, "0000:0000000000000000"},
    };
    for (const Row& row : rows) {
        // The flags start empty for each row, so the overflow of m = 5120 cannot leak into the row
        // after it.
        FloatExceptions raised;
        EXPECT_EQ(hex(scaleByPowerOfTen(one, row.m, raised)), row.bits) << "m = " << row.m;
        EXPECT_EQ(raised.has(FloatException::overflow), row.m >= 4933) << "m = " << row.m;
    }
    FloatExceptions raised;
    // Zero stays zero even for a power that carries 1 to infinity.
    EXPECT_EQ(hex(scaleByPowerOfTen(Extended{}, 6000, raised)), "0000:0000000000000000");
    EXPECT_FALSE(raised.has(FloatException::overflow));
}

}  // namespace
}  // namespace kalvadur
