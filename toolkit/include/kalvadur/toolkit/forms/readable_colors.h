// SPDX-License-Identifier: MIT
#pragma once
// Text colours that stay readable on a dark desktop. A layout may fix a text
// colour (maroon, black) that was chosen for a light window; where the
// system's palette is dark, such a colour can all but vanish against its
// background. Contrast is WCAG 2's: (L1 + 0.05) / (L2 + 0.05) of the relative
// luminances of the lighter and the darker colour, 4.5:1 the least for text.

#include <QColor>
#include <QPalette>

namespace kalvadur::toolkit {

inline constexpr double leastTextContrast = 4.5;

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& color);

// 1 to 21, the same whichever colour comes first.
double contrastRatio(const QColor& a, const QColor& b);

// A palette whose window colour has a relative luminance below 0.5.
bool isDarkPalette(const QPalette& palette);

// The colour to draw a fixed text colour with on `background`: the colour
// itself when it reaches 4.5:1 there; else black gives way to `paletteText`
// (the palette's own text colour for that control), and any other colour
// keeps its hue and saturation and takes the least lightness that reaches
// 4.5:1, or `paletteText` when even the lightest does not.
QColor readableTextColor(const QColor& fixed, const QColor& background, const QColor& paletteText);

}  // namespace kalvadur::toolkit
