// SPDX-License-Identifier: MIT
#pragma once
// The layouts name the font "MS Sans Serif", which Linux systems lack. It is
// replaced by DejaVu Sans Condensed (Debian's fonts-dejavu-extra), whose
// widths are near it and whose 11-pixel size has the same 13-pixel line
// height, so that the layout keeps its proportions; DejaVu Sans
// (fonts-dejavu-core) stands in when the condensed face is missing.

#include <QStringList>

namespace kalvadur::toolkit {

inline constexpr const char* layoutFontFamily = "MS Sans Serif";
QStringList layoutFontSubstitutes();

// Also offers the faces that the program carries inside it (the Windows
// program's DejaVu Sans Condensed) to this process.
void substituteLayoutFonts();

// The family itself when it is installed, else its first installed
// substitute (else the family, for Qt's own fallback). Remembered per family,
// so that each is looked up once rather than for every font made from it.
QString installedFamily(const QString& family);

}  // namespace kalvadur::toolkit
