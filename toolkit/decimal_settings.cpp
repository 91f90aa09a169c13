/*
 * Makes the system locale's decimal point the separator's source, then refreshes, since setting
 * alone changes nothing yet.
 */
#include "toolkit/decimal_settings.h"

#include <QLocale>

#include "core/conversion/decimal_separator.h"

namespace kalvadur::shell {

void useToolkitDecimalSymbol() {
    setDecimalSymbolSource([] { return QLocale::system().decimalPoint().toStdString(); });
    refreshDecimalSeparator();
}

}  // namespace kalvadur::shell
