// SPDX-License-Identifier: MIT
// Random bytes as an entry, read with one of the separators. The conversion
// must not crash; a text it reads must come back from the number-to-text
// conversion as a valid entry that shows the same again; a text it rejects
// must fail with the message quoting it whole. Where the host's long double
// is the x87 format, the cases the conversion rounds correctly are checked
// bit for bit against strtold.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "kalvadur/core/conversion/decimal_separator.h"
#include "kalvadur/core/conversion/extended_to_text.h"
#include "kalvadur/core/conversion/text_to_extended.h"
#include "kalvadur/core/failures/exceptions.h"
#include "tests/support/long_double_bits.h"

namespace {

using kalvadur::Extended;
using kalvadur::fuzz::fail;

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

using kalvadur::testing::longDoubleIsX87;

// For a text the conversion accepted: when its mantissa digits, read as one
// integer, stay below 2^64 and its decimal exponent within ±27, the value it
// must have, as strtold (correctly rounded) reads the same digits.
std::optional<Extended> correctlyRounded(std::string_view text, std::string_view separator) {
    std::size_t i = text.find_first_not_of(' ');
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool afterSeparator = false;
    while (i < text.size()) {
        if (text[i] >= '0' && text[i] <= '9') {
            if (afterSeparator) ++fractionDigits;
            if (!digits.empty() || text[i] != '0') digits += text[i];
            ++i;
        } else if (!afterSeparator && text.substr(i).starts_with(separator)) {
            afterSeparator = true;
            i += separator.size();
        } else {
            break;
        }
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    std::uint64_t integer = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), integer).ec != std::errc{}) return std::nullopt;
    const std::int64_t decimalExponent = exponent - fractionDigits;
    if (decimalExponent < -27 || decimalExponent > 27) return std::nullopt;

    // Appended in place: GCC 12 at -O3 warns falsely (-Wrestrict) about a
    // chain of + from a literal, which the optimised builds make an error.
    std::string plain = negative ? "-" : "";
    plain.append(std::to_string(integer)).append("e").append(std::to_string(decimalExponent));
    return kalvadur::testing::fromLongDouble(std::strtold(plain.c_str(), nullptr));
}

void checkAccepted(std::string_view text, char32_t separator, Extended value) {
    if (kalvadur::textToExtended(text, separator) != value)
        fail("textToExtended gives another value than parseExtended", text);

    const std::string shown = kalvadur::extendedToText(value, separator);
    if (shown.empty() || characterCount(shown) > 23) fail("number-to-text gives an empty or over-long text", shown);
    const auto again = kalvadur::parseExtended(shown, separator);
    if (!again) fail("number-to-text gives a text the conversion rejects", shown);
    // Fifteen digits read back lie far inside half a unit of the fifteenth
    // digit, so they show the same, unless they fell below the normal range,
    // which shows "0".
    if (!again->isDenormal() && kalvadur::extendedToText(*again, separator) != shown)
        fail("the shown text read back shows differently", text);

    if constexpr (longDoubleIsX87) {
        const auto expected = correctlyRounded(text, kalvadur::utf8(separator));
        if (expected && *expected != value) fail("not the correctly rounded value (strtold differs)", text);
    }
}

void checkRejected(std::string_view text, char32_t separator) {
    try {
        kalvadur::textToExtended(text, separator);
    } catch (const kalvadur::EConvertError& failure) {
        if (failure.message() != kalvadur::fuzz::quoted(text))
            fail("the message does not quote the text whole", failure.message());
        return;
    }
    fail("textToExtended accepts a text parseExtended rejects", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char32_t separator = kalvadur::fuzz::separatorFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (const auto value = kalvadur::parseExtended(text, separator))
        checkAccepted(text, separator, *value);
    else
        checkRejected(text, separator);
    return 0;
}
