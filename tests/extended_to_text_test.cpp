// SPDX-License-Identifier: MIT
// Extended to text: 15 significant digits, half up, plain or scientific form.
#include "kalvadur/core/conversion/extended_to_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "kalvadur/core/conversion/text_to_extended.h"
#include "tests/support/extended_format.h"

namespace kalvadur {
namespace {

std::string shown(const char* entry, char32_t separator = U'.') {
    return extendedToText(textToExtended(entry, U'.'), separator);
}

TEST(NumberToText, PlainAndScientificForms) {
    constexpr const char* rows[][2] = {
        {"343.47", "343.47"},
        {"100000", "100000"},
        {"0.01", "0.01"},
        {"0.05", "0.05"},
        {"0.0001", "0.0001"},
        {"0.00001", "1E-5"},
        {"1e15", "1E15"},
        {"1.5e20", "1.5E20"},
        {"999999999999999", "999999999999999"},
        {"999999999999999.4", "999999999999999"},
        {"999999999999999.5", "1E15"},  // the carry leaves a single digit
        {"1234567890123456.78", "1.23456789012346E15"},
        {"-343.47", "-343.47"},
        {"1e4932", "1E4932"},
        {"1e-4931", "1E-4931"},
        {"9.16088417786784E16", "9.16088417786784E16"},
        {"123.456", "123.456"},
    };
    for (const auto& row : rows) EXPECT_EQ(shown(row[0]), row[1]) << row[0];
}

TEST(NumberToText, RoundsHalfUpOnTheMagnitude) {
    EXPECT_EQ(shown("12345678901234.57"), "12345678901234.6");
    EXPECT_EQ(shown("-12345678901234.65"), "-12345678901234.7");
    EXPECT_EQ(shown("1.000000000000005"), "1.00000000000001");
    EXPECT_EQ(shown("1.0000000000000049"), "1");
    EXPECT_EQ(shown("1.000000000000004999"), "1.00000000000001");  // 18 digits first: ...004999 becomes ...005
}

TEST(NumberToText, ZerosDenormalsAndSpecials) {
    using testing::fromHex;
    EXPECT_EQ(extendedToText(fromHex("0000:0000000000000000"), U'.'), "0");
    EXPECT_EQ(extendedToText(fromHex("8000:0000000000000000"), U'.'), "0");
    EXPECT_EQ(extendedToText(fromHex("8000:0000000663278E62"), U'.'), "0");                       // a denormal
    EXPECT_EQ(extendedToText(fromHex("0001:8000000000000000"), U'.'), "3.36210314311209E-4932");  // the smallest normal
    EXPECT_EQ(extendedToText(fromHex("7FFE:FFFFFFFFFFFFFFFF"), U'.'), "1.18973149535723E4932");
    // 2^-16374: the decimal-exponent estimate is one too high, and the digits are scaled again.
    EXPECT_EQ(extendedToText(fromHex("0009:8000000000000000"), U'.'), "8.60698404636696E-4930");
    EXPECT_EQ(extendedToText(Extended::infinity(false), U'.'), "INF");
    EXPECT_EQ(extendedToText(Extended::infinity(true), U'.'), "-INF");
    EXPECT_EQ(extendedToText(Extended::defaultNaN(), U'.'), "NAN");
}

// A pseudo-denormal is as small as a denormal; the unsupported formats read
// as the default NaN, as every operation turns them into it.
TEST(NumberToText, EncodingsNoOperationProduces) {
    constexpr const char* rows[][2] = {
        {"0000:8000000000000000", "0"},    // pseudo-denormal
        {"3FFF:0000000000000001", "NAN"},  // unnormals
        {"C005:6800000000000000", "NAN"}, {"3FFF:0000000000000000", "NAN"},
        {"7FFF:0000000000000000", "NAN"},  // pseudo-infinity
        {"FFFF:4000000000000000", "NAN"},  // pseudo-NaN
    };
    for (const auto& row : rows) EXPECT_EQ(extendedToText(testing::fromHex(row[0]), U','), row[1]) << row[0];
}

TEST(NumberToText, SeparatorSetting) {
    EXPECT_EQ(shown("343.47", U','), "343,47");
    EXPECT_EQ(shown("0.05", U','), "0,05");
    EXPECT_EQ(shown("1.5e20", U','), "1,5E20");
    EXPECT_EQ(shown("100000", U','), "100000");  // no separator without a digit after it
    EXPECT_EQ(shown("343.47", U'\u066B'),
              "343\xD9\xAB"
              "47");
}

// The expected text of n ÷ 100, from the decimal digits of n alone: the
// 18-digit string is |n| padded with zeros (19-digit n: |n| ÷ 10 rounded to
// nearest even), rounded half up to 15 digits.
std::string hundredthsText(std::int64_t n) {
    std::uint64_t magnitude = n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (magnitude == 0) return "0";
    std::string digits = std::to_string(magnitude);
    int exponent = static_cast<int>(digits.size()) - 2;
    if (digits.size() == 19) {
        std::uint64_t tenth = magnitude / 10, rest = magnitude % 10;
        if (rest > 5 || (rest == 5 && tenth % 2 == 1)) ++tenth;
        digits = std::to_string(tenth);
        if (digits.size() == 19) digits.pop_back(), ++exponent;
    }
    digits.resize(18, '0');
    std::string kept = digits.substr(0, 15);
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept = "1";
            ++exponent;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    std::string text = n < 0 ? "-" : "";
    const int count = static_cast<int>(kept.size());
    if (exponent > 15) {
        text += kept[0];
        if (count > 1) text.append(".").append(kept, 1);
        return text + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent), '0') + kept;
    if (count <= exponent) return text + kept + std::string(static_cast<std::size_t>(exponent - count), '0');
    return text + kept.substr(0, static_cast<std::size_t>(exponent)) + "." +
           kept.substr(static_cast<std::size_t>(exponent));
}

TEST(NumberToText, HundredthsMatchTheirDecimalDigits) {
    std::mt19937_64 random(0x48756E6472656474);
    for (int i = 0; i < 300'000; ++i) {
        const auto bits = random() % 64;
        auto n = static_cast<std::int64_t>((random() >> 1) >> (63 - bits));  // below 2^bits
        if (random() % 2 != 0) n = -n;
        FloatExceptions raised;
        const Extended value = fp::divide(fp::fromInt64(n), fp::fromInt64(100), raised);
        ASSERT_EQ(extendedToText(value, U'.'), hundredthsText(n)) << "n = " << n;
    }
}

}  // namespace
}  // namespace kalvadur
