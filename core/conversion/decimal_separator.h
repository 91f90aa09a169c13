#pragma once
// The decimal separator setting: one character, used by both number
// conversions and by nothing else. It comes from the user's locale at
// start-up and again whenever refreshDecimalSeparator() is called.

#include <functional>
#include <string>
#include <string_view>

namespace kalvadur {

// The current setting ("." until the locale has been read).
char32_t decimalSeparator();
void setDecimalSeparator(char32_t separator);

// The first character of a locale's decimal symbol (UTF-8); "." when the
// symbol is empty or is not valid UTF-8.
char32_t separatorFromDecimalSymbol(std::string_view symbol);

// Where the user's decimal symbol is read from. The default asks the C
// library's idea of the user's locale (LC_ALL, LC_NUMERIC, LANG); the window
// layer installs the toolkit's.
using DecimalSymbolSource = std::function<std::string()>;
void setDecimalSymbolSource(DecimalSymbolSource source);

// Reads the user's locale again and updates the setting.
void refreshDecimalSeparator();

// A code point as UTF-8.
std::string utf8(char32_t codePoint);

}  // namespace kalvadur
