// SPDX-License-Identifier: MIT
#pragma once
// WCAG 2's contrast ratio, written out here from its definition so that the
// tests judge the window's pixels by a measure of their own, not by the code
// under test: the relative luminance of an sRGB colour is 0.2126 R + 0.7152 G
// + 0.0722 B of its linear channels, each 8-bit channel c / 255 divided by
// 12.92 up to 0.03928 and ((c + 0.055) / 1.055) ^ 2.4 above; the ratio is
// (L1 + 0.05) / (L2 + 0.05), L1 the lighter colour's.

#include <algorithm>
#include <cmath>

#include <QColor>

namespace kalvadur::test {

inline double wcagContrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

inline double wcagContrast(const QColor& a, const QColor& b) { return wcagContrast(a.rgb(), b.rgb()); }

}  // namespace kalvadur::test
