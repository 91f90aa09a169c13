// SPDX-License-Identifier: MIT
#include "conversion/utf8.h"

namespace kalvadur::detail {

// Converts a single code point between its number and UTF-8 bytes, keeping no state. Decoding
// reads the length, the payload bits and the smallest allowed value from the lead byte, then folds
// in the continuation bytes; encoding picks the shortest form from the value's range. Bad input
// ends differently in each direction: decoding returns nullopt, while encoding substitutes U+FFFD.
std::optional<DecodedCodePoint> decodeUtf8(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return DecodedCodePoint{lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must precede the loop, as byte(i) indexes without a bounds check. Text beyond length is
    // ignored.
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        // For E2 82 AC, codePoint goes 0x2, 0x82, 0x20AC: six more payload bits per byte.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return DecodedCodePoint{codePoint, length};
}

Utf8Character encodeUtf8(char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    Utf8Character out{};
    const auto add = [&](char32_t bits) { out.bytes[out.size++] = static_cast<char>(bits); };
    if (codePoint < 0x80) {
        add(codePoint);
    } else if (codePoint < 0x800) {
        add(0xC0 | (codePoint >> 6)), add(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        add(0xE0 | (codePoint >> 12)), add(0x80 | ((codePoint >> 6) & 0x3F)), add(0x80 | (codePoint & 0x3F));
    } else {
        add(0xF0 | (codePoint >> 18)), add(0x80 | ((codePoint >> 12) & 0x3F)), add(0x80 | ((codePoint >> 6) & 0x3F)),
            add(0x80 | (codePoint & 0x3F));
    }
    return out;
}

}  // namespace kalvadur::detail
