// SPDX-License-Identifier: MIT
#pragma once
// The little UTF-8 the conversions need: the decimal separator may be any
// character, entries are UTF-8.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kalvadur::detail {

struct DecodedCodePoint {
    char32_t codePoint;
    std::size_t length;  // in bytes
};

// The first code point of `text`; nothing when it is empty or not valid UTF-8.
std::optional<DecodedCodePoint> decodeUtf8(std::string_view text);

struct Utf8Character {
    std::array<char, 4> bytes;
    std::size_t size;
    std::string_view view() const { return {bytes.data(), size}; }
};

// A code point as UTF-8; U+FFFD for a value that is not a scalar value.
Utf8Character encodeUtf8(char32_t codePoint);

}  // namespace kalvadur::detail
