/*
 * Registers the system locale's decimal symbol as the source before refreshing, so that the
 * refresh can use it.
 */
#include "shell/decimal_settings.h"

#include <QLocale>

#include "conversion/decimal_separator.h"

namespace kalvadur::shell {

void useToolkitDecimalSymbol() {
    setDecimalSymbolSource([] { return QLocale::system().decimalPoint().toStdString(); });
    refreshDecimalSeparator();
}

}  // namespace kalvadur::shell
