// SPDX-License-Identifier: MIT
#pragma once
// The decimal separator: one character, passed to both number conversions.
// Where it comes from (the user's locale) is the caller's business.

#include <string>
#include <string_view>

namespace kalvadur {

// The first character of a locale's decimal symbol (UTF-8); "." when the
// symbol is empty or is not valid UTF-8.
char32_t separatorFromDecimalSymbol(std::string_view symbol);

// A code point as UTF-8.
std::string utf8(char32_t codePoint);

}  // namespace kalvadur
