#include "core/conversion/decimal_separator.h"

#include <clocale>
#if defined(__unix__) || defined(__APPLE__)
#include <langinfo.h>
#endif
#include <utility>

#include "core/conversion/utf8.h"

namespace kalvadur {

namespace {

char32_t currentSeparator = U'.';

// The C library's decimal point for the user's locale, without touching the
// program's own (global) locale.
std::string cLibraryDecimalSymbol() {
#if defined(__unix__) || defined(__APPLE__)
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return {};
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    std::string symbol = radix != nullptr ? radix : "";
    freelocale(user);
    return symbol;
#else
    return {};
#endif
}

DecimalSymbolSource& symbolSource() {
    static DecimalSymbolSource source = cLibraryDecimalSymbol;
    return source;
}

}  // namespace

char32_t decimalSeparator() { return currentSeparator; }

void setDecimalSeparator(char32_t separator) { currentSeparator = separator; }

char32_t separatorFromDecimalSymbol(std::string_view symbol) {
    const auto first = detail::decodeUtf8(symbol);
    return first ? first->codePoint : U'.';
}

void setDecimalSymbolSource(DecimalSymbolSource source) { symbolSource() = std::move(source); }

void refreshDecimalSeparator() { setDecimalSeparator(separatorFromDecimalSymbol(symbolSource() ? symbolSource()() : std::string{})); }

std::string utf8(char32_t codePoint) { return std::string(detail::encodeUtf8(codePoint).view()); }

}  // namespace kalvadur
