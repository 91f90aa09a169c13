// SPDX-License-Identifier: MIT
// Entry text to Extended: what is accepted, what each gives, what is rejected
// and what the rejection says.
#include "kalvadur/core/conversion/text_to_extended.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <random>
#include <string>

#include "kalvadur/core/failures/exceptions.h"
#include "tests/support/extended_format.h"
#include "tests/support/long_double_bits.h"
#include "tests/support/x87_reference.h"

namespace kalvadur {
namespace {

using testing::hex;

struct Accepted {
    const char* text;
    const char* bits;
};

std::string parsedHex(std::string_view text, char32_t separator) {
    const auto value = parseExtended(text, separator);
    return value ? hex(*value) : "rejected";
}

TEST(TextToNumber, AcceptedEntries) {
    constexpr Accepted rows[] = {
        {"58", "4004:E800000000000000"},
        {"58.5", "4004:EA00000000000000"},
        {"5.", "4001:A000000000000000"},
        {".5", "3FFE:8000000000000000"},
        {".", "0000:0000000000000000"},
        {"-.", "8000:0000000000000000"},  // negative zero: the sign is applied last
        {"-0", "8000:0000000000000000"},
        {"+58", "4004:E800000000000000"},
        {"1e3", "4008:FA00000000000000"},
        {"1E3", "4008:FA00000000000000"},
        {"1e+3", "4008:FA00000000000000"},
        {"5e", "4001:A000000000000000"},
        {"5e+", "4001:A000000000000000"},
        {"5e-", "4001:A000000000000000"},
        {" 7 ", "4001:E000000000000000"},
        {"    7", "4001:E000000000000000"},
        {" -5", "C001:A000000000000000"},
        {"0000000000000000000000000000058", "4004:E800000000000000"},
        {"58.000000000000000000000000000", "4004:E7FFFFFFFFFFFFFF"},  // 58e27 is inexact, so ÷1e27 misses 58 by an ulp
        {".e5", "0000:0000000000000000"},
        {"0.1", "3FFB:CCCCCCCCCCCCCCCD"},
        {"18446744073709551615", "403E:FFFFFFFFFFFFFFFF"},  // 2^64 - 1, still exact
        {"18446744073709551616", "403F:8000000000000000"},
        {"18446744073709551617", "403F:8000000000000000"},          // ties to even
        {"1e-4999", "0000:0000000000000000"},                       // underflow to zero is no error
        {"3.64519953188247460253e-4951", "0000:0000000000000001"},  // the smallest denormal
        {"1e-4940", "0000:0000000663278E62"},
        {"1e04999", "rejected"},  // read as 4999: overflows
        {"1e-04999", "0000:0000000000000000"},
    };
    for (const auto& row : rows) EXPECT_EQ(parsedHex(row.text, U'.'), row.bits) << '"' << row.text << '"';
}

TEST(TextToNumber, RejectedEntries) {
    constexpr const char* rows[] = {
        "",    " ",   "   ",     "+",       "-",    "- 5",    "+-5",       "--5",    "\t5",
        "5\t", "1,5", "1 000",   "5 e3",    "1e 3", "1.5.2",  "5e3e3",     "0x10",   "e5",
        "E5",  "inf", "INF",     "nan",     "NAN",  "1e4933", "1.19e4932", "1e5000", "1e-5000",
        "5\n", "5\r", "\u00A05", "5\u00A0", "5%",   "%s",     "1e+-3",     "1ee3",   "٥",
    };
    for (const char* text : rows) EXPECT_FALSE(parseExtended(text, U'.').has_value()) << '"' << text << '"';
}

TEST(TextToNumber, ExponentLimits) {
    // Exponent digits are taken while the exponent is below 500, so 4999 is the largest.
    EXPECT_NE(parsedHex("1e4932", U'.'), "rejected");
    EXPECT_EQ(parsedHex("1e4933", U'.'), "rejected");  // beyond the Extended range
    EXPECT_EQ(parsedHex("0.0001e4936", U'.'), parsedHex("1e4932", U'.'));
    EXPECT_EQ(parsedHex("0e4999", U'.'), "0000:0000000000000000");
    EXPECT_EQ(parsedHex("0e5000", U'.'), "rejected");
    EXPECT_EQ(parsedHex("0e-4999", U'.'), "0000:0000000000000000");
    EXPECT_EQ(parsedHex("0e-5000", U'.'), "rejected");
    EXPECT_EQ(parsedHex("1e49999", U'.'), "rejected");
    EXPECT_EQ(parsedHex("1e0000000000000000000000000000000001", U'.'), "4002:A000000000000000");
}

TEST(TextToNumber, SeparatorSetting) {
    EXPECT_EQ(parsedHex("58,5", U','), "4004:EA00000000000000");
    EXPECT_EQ(parsedHex("1,5e2", U','), "4006:9600000000000000");
    EXPECT_EQ(parsedHex("58.5", U','), "rejected");
    EXPECT_EQ(parsedHex(",", U','), "0000:0000000000000000");
    EXPECT_EQ(parsedHex("58\xD9\xAB"
                        "5",
                        U'\u066B'),
              "4004:EA00000000000000");                     // Arabic decimal separator
    EXPECT_EQ(parsedHex("58\xD9", U'\u066B'), "rejected");  // a cut-off separator
}

TEST(TextToNumber, MessageQuotesTheWholeText) {
    const std::string texts[] = {"abc",      "", "  1 000  ", "%s%n%d", "'quoted'", std::string(100000, '9') + "x",
                                 "Ő\xFF\x01"};
    for (const std::string& text : texts) {
        try {
            textToExtended(text, U'.');
            ADD_FAILURE() << "accepted " << text.substr(0, 40);
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.message(), "'" + text + "' is not a valid floating point value");
            // Where the text stands, found without reading the sentence (a text may hold quotes).
            EXPECT_EQ(failure.message().substr(failure.quoted().start, failure.quoted().length), text);
        }
    }
}

TEST(TextToNumber, VeryLongEntries) {
    const std::string zeros(10'000'000, '0');
    EXPECT_EQ(parsedHex(zeros + "58", U'.'), "4004:E800000000000000");
    EXPECT_EQ(parsedHex("0." + zeros + "58", U'.'), "0000:0000000000000000");  // far below the denormals
    EXPECT_EQ(parsedHex(std::string(10'000'000, '7'), U'.'), "rejected");      // overflows
    EXPECT_EQ(parsedHex(zeros + "58 x", U'.'), "rejected");
    // The digits overflow even though scaling by 10^-6000 would end at zero: still invalid.
    EXPECT_EQ(parsedHex("1." + std::string(6000, '0'), U'.'), "rejected");
    EXPECT_EQ(parsedHex("1." + std::string(4931, '0'), U'.'), "3FFF:8000000000000000");
    // The boundary README gives: 58 and 4930 zeros stay below the largest
    // value (about 1.19 × 10^4932); with 4931 they pass it.
    EXPECT_NE(parsedHex("58." + std::string(4930, '0'), U'.'), "rejected");
    EXPECT_EQ(parsedHex("58." + std::string(4931, '0'), U'.'), "rejected");
}

// Where the digits form an integer below 2^64 and the decimal exponent lies
// within ±27, the result is the correctly rounded one, which glibc's strtold
// also gives on x87 hosts.
TEST(TextToNumber, CorrectlyRoundedAgainstStrtold) {
    if (!testing::hasX87()) GTEST_SKIP() << "no x87 unit here, or only an emulator's";
    std::setlocale(LC_NUMERIC, "C");
    std::mt19937_64 random(0x5374726E546F4C64);
    for (int i = 0; i < 200'000; ++i) {
        const int digitCount = 1 + static_cast<int>(random() % 19);
        std::string digits;
        for (int d = 0; d < digitCount; ++d) digits += static_cast<char>('0' + random() % 10);
        const int fraction = static_cast<int>(random() % static_cast<std::uint64_t>(digitCount + 1));
        const int decimalExponent = static_cast<int>(random() % 55) - 27;
        const int exponent = decimalExponent + fraction;
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "literal" + string.
        std::string text = random() % 2 ? "-" : "";
        text.append(digits, 0, static_cast<std::size_t>(digitCount - fraction));
        if (fraction > 0) text.append(".").append(digits, static_cast<std::size_t>(digitCount - fraction));
        text.append("e").append(std::to_string(exponent));

        const auto ours = parseExtended(text, U'.');
        ASSERT_TRUE(ours.has_value()) << text;
        const long double reference = std::strtold(text.c_str(), nullptr);
        ASSERT_EQ(testing::toLongDouble(*ours), reference) << text << ": " << hex(*ours);
    }
}

}  // namespace
}  // namespace kalvadur
