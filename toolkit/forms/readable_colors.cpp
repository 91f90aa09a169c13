// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace kalvadur::toolkit {

namespace {

// Undoes the sRGB curve of one channel, because the luminance weights hold only for linear light.
double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Lightness steps fine enough that no 8-bit colour between two steps is missed.
constexpr int lightnessSteps = 1024;

}  // namespace

double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.red()) + 0.7152 * linearChannel(rgb.green()) + 0.0722 * linearChannel(rgb.blue());
}

// The order of the colours doesn't matter; the result runs from 1 for equal luminance to 21 for
// black on white (1.05 / 0.05).
double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Luminance is linear, so the limit lies well above middle grey: a window of grey 128 (about 0.22)
// still counts as dark.
bool isDarkPalette(const QPalette& palette) { return relativeLuminance(palette.color(QPalette::Window)) < 0.5; }

QColor readableTextColor(const QColor& fixed, const QColor& background, const QColor& paletteText) {
    if (contrastRatio(fixed, background) >= leastTextContrast) return fixed;
    if (fixed.toRgb() == QColor(Qt::black)) return paletteText;
    const QColor hsl = fixed.toHsl();
    // Rounded up so that the search never goes darker than the fixed colour: lightness 0.3 gives
    // 307.2 and starts at step 308.
    const int from = static_cast<int>(std::ceil(hsl.lightnessF() * lightnessSteps));
    for (int step = from; step <= lightnessSteps; ++step) {
        // Drawn in 8 bits a channel: judged in 8 bits a channel.
        const QColor candidate(
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(step) / lightnessSteps).rgb());
        if (contrastRatio(candidate, background) >= leastTextContrast) return candidate;
    }
    // Reached when even white, the last step, has too little contrast with the background.
    return paletteText;
}

}  // namespace kalvadur::toolkit
