// SPDX-License-Identifier: MIT
#include "kalvadur/core/conversion/extended_to_text.h"

#include <charconv>
#include <cstdint>

#include "conversion/power_of_ten.h"
#include "conversion/utf8.h"

namespace kalvadur {

namespace {

constexpr std::int64_t tenTo17 = 100'000'000'000'000'000;
constexpr std::int64_t tenTo18 = 1'000'000'000'000'000'000;
constexpr std::int64_t tenTo15 = 1'000'000'000'000'000;
constexpr Extended ten = fp::fromUint64(10);

struct DecimalDigits {
    std::int64_t digits;    // 18 significant digits of |v|
    std::int32_t exponent;  // |v| = 0.d1d2d3... × 10^exponent
};

std::int64_t scaledToInteger(Extended magnitude, std::int32_t exponent) {
    FloatExceptions ignored;
    return fp::toInt64(scaleByPowerOfTen(magnitude, 18 - exponent, ignored), ignored);
}

DecimalDigits eighteenDigits(Extended magnitude) {
    const std::int32_t binaryExponent = magnitude.exponent() - Extended::exponentBias;
    // 19728 / 65536 is just below log10(2); the shift floors negatives too.
    std::int32_t exponent = ((binaryExponent * 19728) >> 16) + 1;
    std::int64_t digits = scaledToInteger(magnitude, exponent);
    if (digits < tenTo17) {
        // For tiny values the estimate can be one too high, which would leave a
        // leading zero among the 18 digits: scale once more instead.
        --exponent;
        digits = scaledToInteger(magnitude, exponent);
    }
    if (digits >= tenTo18) {
        FloatExceptions ignored;
        digits = fp::toInt64(fp::divide(fp::fromInt64(digits), ten, ignored), ignored);
        ++exponent;
    }
    return {digits, exponent};
}

}  // namespace

std::string extendedToText(Extended value, char32_t separator) {
    if (value.exponent() == 0) return "0";  // zeros and denormals
    if (value.isInfinity()) return value.sign() ? "-INF" : "INF";
    if (value.isNaN() || value.isUnsupported()) return "NAN";  // an unsupported format reads as the default NaN

    auto [digits, exponent] = eighteenDigits(Extended::fromParts(false, value.exponent(), value.significand));
    // To 15 significant digits, half up on the magnitude.
    std::int64_t kept = digits / 1000 + (digits % 1000 >= 500 ? 1 : 0);
    if (kept == tenTo15) {
        kept = tenTo15 / 10;
        ++exponent;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, kept).ptr;
    std::string_view significant(buffer, static_cast<std::size_t>(end - buffer));
    while (significant.size() > 1 && significant.back() == '0') significant.remove_suffix(1);

    const auto separatorCharacter = detail::encodeUtf8(separator);
    const std::string_view sep = separatorCharacter.view();
    std::string text;
    if (value.sign()) text += '-';
    const auto count = static_cast<std::int32_t>(significant.size());
    if (exponent > 15 || exponent < -3) {
        text += significant.front();
        if (count > 1) text.append(sep).append(significant.substr(1));
        text.append("E").append(std::to_string(exponent - 1));
    } else if (exponent <= 0) {
        text.append("0").append(sep).append(static_cast<std::size_t>(-exponent), '0').append(significant);
    } else if (count <= exponent) {
        text.append(significant).append(static_cast<std::size_t>(exponent - count), '0');
    } else {
        const auto integerPart = static_cast<std::size_t>(exponent);
        text.append(significant.substr(0, integerPart)).append(sep).append(significant.substr(integerPart));
    }
    return text;
}

}  // namespace kalvadur
