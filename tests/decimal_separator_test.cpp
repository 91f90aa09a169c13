// SPDX-License-Identifier: MIT
// The decimal separator taken from a locale's decimal symbol.
#include "kalvadur/core/conversion/decimal_separator.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvadur {
namespace {

TEST(DecimalSeparator, FirstCharacterOfTheLocaleSymbol) {
    const struct {
        const char* symbol;
        char32_t separator;
    } rows[] = {
        {".", U'.'}, {",", U','}, {"\xD9\xAB", U'\u066B'}, {",.", U','}, {"", U'.'}, {"\xFF", U'.'}, {"\xD9", U'.'},
    };
    for (const auto& row : rows) EXPECT_EQ(separatorFromDecimalSymbol(row.symbol), row.separator) << row.symbol;
}

}  // namespace
}  // namespace kalvadur
