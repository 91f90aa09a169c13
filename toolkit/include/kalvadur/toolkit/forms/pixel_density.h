// SPDX-License-Identifier: MIT
#pragma once
// Layouts are drawn at 96 pixels per inch with a reference text height (the
// height of "0" in the window font) of 13 pixels. On a screen of another
// density the window font's height is scaled by screen/design pixels per
// inch, the height of "0" in that font is measured, and when it is not the
// reference height every control is scaled by measured/reference: its edges
// and its font height, each product rounded to the nearest whole number.
// Where Qt's high-density scaling is on, Qt scales the whole window and the
// logical density stays 96: this rule then changes nothing.

#include <QRect>

namespace kalvadur::toolkit {

// value × numerator ÷ denominator (denominator > 0), rounded to the nearest
// whole number with halves away from zero.
constexpr int mulDivRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

struct DensityScale {
    int numerator = 1;    // the measured text height
    int denominator = 1;  // the layout's reference text height

    bool scales() const { return numerator != denominator; }
    int apply(int value) const { return mulDivRounded(value, numerator, denominator); }
    // Left and top edges, right and bottom edges scaled alike; the size follows.
    QRect apply(const QRect& rect) const;
};

// A font's height in pixels at the layout's density, for its size in points
// as Qt Designer keeps it: negative, the character height without internal
// leading (8 points at 96 pixels per inch: -11).
constexpr int fontHeightOfPoints(int points, int layoutPpi) { return -mulDivRounded(points, layoutPpi, 72); }

// The window font's height (negative for the character height without
// internal leading) on a screen of screenPpi.
constexpr int fontHeightForScreen(int layoutFontHeight, int screenPpi, int layoutPpi) {
    return mulDivRounded(layoutFontHeight, screenPpi, layoutPpi);
}

// No scaling when the measured height is the reference height.
DensityScale scaleForTextHeight(int measuredTextHeight, int layoutTextHeight);

}  // namespace kalvadur::toolkit
