// SPDX-License-Identifier: MIT
// Extended to text: 15 significant digits, half up, plain or scientific form.
#include "kalvadur/core/conversion/extended_to_text.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// n ÷ 100, as a displacement is rounded to hundredths, shows the decimal
// digits of n with the separator two places from the right: 18 significant
// digits first, then 15, half up. Each text is worked out from n's digits.
TEST(NumberToText, HundredthsShowTheirDecimalDigits) {
    constexpr struct {
        std::int64_t n;
        const char* text;
    } rows[] = {
        {0, "0"},
        {1, "0.01"},
        {-5, "-0.05"},
        {10, "0.1"},
        {100, "1"},
        {34347, "343.47"},
        {-34347, "-343.47"},
        {1000000, "10000"},
        {123456789012345, "1234567890123.45"},
        {1234567890123444, "12345678901234.4"},
        // The value lies just below ...4.45; its 18 digits end in 4500, which rounds up.
        {1234567890123445, "12345678901234.5"},
        {-1234567890123445, "-12345678901234.5"},
        {99999999999999949, "999999999999999"},
        {99999999999999950, "1E15"},  // the carry leaves a single digit
        {10000000000000000, "100000000000000"},
        {100000000000000000, "1E15"},
        {123456789012345678, "1.23456789012346E15"},
        {9223372036854775807, "9.22337203685478E16"},
        {-9223372036854775807 - 1, "-9.22337203685478E16"},
        // 19 digits: the 19th rounds the 18th, and only then are 15 kept.
        {1000000000000004985, "1E16"},
        {1000000000000004995, "1.00000000000001E16"},
    };
    for (const auto& [n, text] : rows) {
        FloatExceptions raised;
        const Extended value = fp::divide(fp::fromInt64(n), fp::fromInt64(100), raised);
        EXPECT_EQ(extendedToText(value, U'.'), text) << "n = " << n;
    }
}

}  // namespace
}  // namespace kalvadur
