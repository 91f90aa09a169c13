// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/number_settings.h"

#include <utility>

#include <QLocale>

#include "kalvadur/core/conversion/decimal_separator.h"

namespace kalvadur::toolkit {

namespace {

// Holds the full stop until the first refresh or set; reading it does not consult the source.
char32_t currentSeparator = U'.';

std::string systemDecimalSymbol() { return QLocale::system().decimalPoint().toStdString(); }

// As a function-local static, the source is built on first use, whatever the order of static
// initialisation.
DecimalSymbolSource& symbolSource() {
    static DecimalSymbolSource source = systemDecimalSymbol;
    return source;
}

}  // namespace

char32_t decimalSeparator() { return currentSeparator; }

void setDecimalSeparator(char32_t separator) { currentSeparator = separator; }

// The separator itself stays as it was until refreshDecimalSeparator runs.
void setDecimalSymbolSource(DecimalSymbolSource source) { symbolSource() = std::move(source); }

void refreshDecimalSeparator() {
    // Calling an empty std::function would throw, so an empty source counts as an empty symbol.
    currentSeparator = separatorFromDecimalSymbol(symbolSource() ? symbolSource()() : std::string{});
}

FloatEnvironment& processFloatEnvironment() {
    static FloatEnvironment environment;
    return environment;
}

}  // namespace kalvadur::toolkit
