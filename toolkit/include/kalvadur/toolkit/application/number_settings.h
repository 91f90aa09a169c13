// SPDX-License-Identifier: MIT
#pragma once
// The run-time's number settings of the program's one thread: the decimal
// separator setting and the floating-point environment.
//
// The separator comes from the toolkit's view of the user's locale; it is
// read at start-up and again when the system announces a change of its
// settings (Qt's LocaleChange event, which Windows raises when the regional
// settings change; Linux desktops announce no such change, so there the
// separator is the one the program started with).

#include <functional>
#include <string>

#include "kalvadur/core/extended/float_environment.h"

namespace kalvadur::toolkit {

// The current setting ("." until the locale has been read).
char32_t decimalSeparator();
void setDecimalSeparator(char32_t separator);

// Where the user's decimal symbol (UTF-8) is read from: QLocale::system()
// unless replaced.
using DecimalSymbolSource = std::function<std::string()>;
void setDecimalSymbolSource(DecimalSymbolSource source);

// Reads the user's locale again and updates the setting.
void refreshDecimalSeparator();

// The floating-point environment every computation runs in.
FloatEnvironment& processFloatEnvironment();

}  // namespace kalvadur::toolkit
