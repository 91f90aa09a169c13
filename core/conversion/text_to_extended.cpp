// SPDX-License-Identifier: MIT
#include "kalvadur/core/conversion/text_to_extended.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "conversion/power_of_ten.h"
#include "conversion/utf8.h"
#include "kalvadur/core/failures/exceptions.h"

namespace kalvadur {

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr unsigned digitValue(char c) { return static_cast<unsigned>(c - '0'); }

// The highest exponent that still takes another digit.
constexpr std::int64_t exponentDigitLimit = 500;

// Long runs are skipped eight characters at a time where their digits cannot
// change the outcome: leading zeros, and whatever follows an overflow.
constexpr std::uint64_t everyByte(unsigned char c) { return std::uint64_t{0x0101010101010101} * c; }

std::uint64_t eightCharacters(std::string_view text, std::size_t i) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, text.data() + i, sizeof chunk);
    return chunk;
}

// Each byte is 0x30..0x39: its high half is 3, and stays 3 when 6 is added.
// (A byte whose high half is not 3 fails the first test, so a carry out of
// it in the second does not matter.)
constexpr bool allDigits(std::uint64_t chunk) {
    return (chunk & everyByte(0xF0)) == everyByte(0x30) &&
           ((chunk + everyByte(0x06)) & everyByte(0xF0)) == everyByte(0x30);
}

// Whole blocks of eight zeros; the digit loop takes the rest, so that a short
// entry pays one length test.
std::size_t skipZeros(std::string_view text, std::size_t i) {
    while (i + 8 <= text.size() && eightCharacters(text, i) == everyByte('0')) i += 8;
    return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i + 8 <= text.size() && allDigits(eightCharacters(text, i))) i += 8;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// The mantissa digits, accumulated as acc = acc × 10 + digit with every step
// rounded. While the digits stay below 2^64 each step is exact, so they are
// gathered in an integer first; only the rest goes through Extended.
class DigitAccumulator {
public:
    // Takes the run of digits that starts at `i`; returns where it ends.
    std::size_t addRun(std::string_view text, std::size_t i) {
        if (!inInteger_) return addRounded(text, i);
        if (integer_ == 0 && text.size() - i >= 16) i = skipZeros(text, i);  // leading zeros: 0 × 10 + 0 is exactly 0
        std::uint64_t integer = integer_;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (integer > integerLimit) break;
            integer = integer * 10 + digitValue(text[i]);
        }
        integer_ = integer;
        if (i == text.size() || !isDigit(text[i])) return i;
        inInteger_ = false;
        value_ = fp::fromUint64(integer);
        return addRounded(text, i);
    }

    Extended value() const { return inInteger_ ? fp::fromUint64(integer_) : value_; }
    FloatExceptions raised() const { return raised_; }

private:
    // The digits beyond 2^64, each step rounded.
    std::size_t addRounded(std::string_view text, std::size_t i) {
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (raised_.has(FloatException::overflow)) return skipDigits(text, i);  // invalid whatever follows
            value_ = fp::multiply(value_, ten, raised_);
            value_ = fp::add(value_, fp::fromUint64(digitValue(text[i])), raised_);
        }
        return i;
    }

    static constexpr std::uint64_t integerLimit = (~std::uint64_t{0} - 9) / 10;  // × 10 + 9 still fits
    static constexpr Extended ten = fp::fromUint64(10);
    bool inInteger_ = true;
    std::uint64_t integer_ = 0;
    Extended value_;
    FloatExceptions raised_;
};

bool startsWithAt(std::string_view text, std::size_t i, const detail::Utf8Character& separator) {
    if (separator.size == 1) return i < text.size() && text[i] == separator.bytes[0];
    return text.substr(i).starts_with(separator.view());
}

}  // namespace

std::optional<Extended> parseExtended(std::string_view text, char32_t separator) {
    const auto sep = detail::encodeUtf8(separator);
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto skipSpaces = [&] {
        while (i < n && text[i] == ' ') ++i;
    };

    skipSpaces();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    DigitAccumulator accumulator;
    const std::size_t mantissaStart = i;
    i = accumulator.addRun(text, i);
    bool hasMantissa = i != mantissaStart;
    std::int64_t fractionDigits = 0;
    if (startsWithAt(text, i, sep)) {
        i += sep.size;
        hasMantissa = true;
        const std::size_t fractionStart = i;
        i = accumulator.addRun(text, i);
        fractionDigits = static_cast<std::int64_t>(i - fractionStart);
    }
    if (!hasMantissa) return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        for (; i < n && isDigit(text[i]); ++i) {
            if (exponent >= exponentDigitLimit) return std::nullopt;
            exponent = exponent * 10 + digitValue(text[i]);
        }
        if (negativeExponent) exponent = -exponent;
    }
    skipSpaces();
    if (i != n) return std::nullopt;

    FloatExceptions raised = accumulator.raised();
    Extended value = scaleByPowerOfTen(accumulator.value(), exponent - fractionDigits, raised);
    if (raised.has(FloatException::overflow)) return std::nullopt;
    return negative ? fp::negate(value) : value;  // the sign goes last, so "-0" is a negative zero
}

Extended textToExtended(std::string_view text, char32_t separator) {
    if (auto value = parseExtended(text, separator)) return *value;
    // The text is quoted as it stands; it is data, never a format.
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    throw EConvertError(std::move(message), TextSpan{1, text.size()});
}

}  // namespace kalvadur
