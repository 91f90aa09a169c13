#pragma once
// The decimal separator setting comes from the toolkit's view of the user's
// locale; it is read at start-up and again when the system announces a
// change of its settings (Qt's LocaleChange event, which Windows raises when
// the regional settings change; Linux desktops announce no such change, so
// there the separator is the one the program started with).

namespace kalvadur::shell {

// Makes the separator setting follow QLocale::system() and reads it now.
void useToolkitDecimalSymbol();

}  // namespace kalvadur::shell
