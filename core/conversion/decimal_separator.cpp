// SPDX-License-Identifier: MIT
#include "kalvadur/core/conversion/decimal_separator.h"

#include "conversion/utf8.h"

namespace kalvadur {

char32_t separatorFromDecimalSymbol(std::string_view symbol) {
    const auto first = detail::decodeUtf8(symbol);
    return first ? first->codePoint : U'.';
}

// The string copies the bytes before the temporary from encodeUtf8 is destroyed, so the result
// owns its characters.
std::string utf8(char32_t codePoint) { return std::string(detail::encodeUtf8(codePoint).view()); }

}  // namespace kalvadur
