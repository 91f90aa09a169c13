#pragma once
// The decimal separator setting comes from the toolkit's view of the user's
// locale; it is read at start-up and again when the system announces a
// change of its settings.

namespace kalvadur::shell {

// Makes the separator setting follow QLocale::system() and reads it now.
void useToolkitDecimalSymbol();

// Reads it again (on a settings-change announcement).
void rereadDecimalSeparator();

}  // namespace kalvadur::shell
