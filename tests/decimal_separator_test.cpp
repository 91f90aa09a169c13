// The decimal separator setting and where it comes from.
#include <gtest/gtest.h>

#include <string>

#include "core/conversion/decimal_separator.h"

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

TEST(DecimalSeparator, RefreshReadsTheSourceAgain) {
    std::string symbol = ",";
    setDecimalSymbolSource([&] { return symbol; });
    refreshDecimalSeparator();
    EXPECT_EQ(decimalSeparator(), U',');
    symbol = ".";
    EXPECT_EQ(decimalSeparator(), U',');  // only a refresh reads it
    refreshDecimalSeparator();
    EXPECT_EQ(decimalSeparator(), U'.');
    setDecimalSymbolSource(nullptr);
    setDecimalSeparator(U',');
    refreshDecimalSeparator();
    EXPECT_EQ(decimalSeparator(), U'.');
}

}  // namespace
}  // namespace kalvadur
