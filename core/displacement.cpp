// SPDX-License-Identifier: MIT
#include "kalvadur/core/displacement.h"

#include "kalvadur/core/conversion/extended_to_text.h"
#include "kalvadur/core/conversion/text_to_extended.h"

namespace kalvadur {

namespace {

// Reads three entry texts, runs the displacement formula one rounded operation at a time and
// formats the result in hundredths. Values pass through the caller's state and environment, and
// each field is filled before the next step that could fail.
constexpr Extended four = fp::fromUint64(4);
constexpr Extended ten = fp::fromUint64(10);
constexpr Extended hundred = fp::fromUint64(100);

}  // namespace

std::string calculateDisplacement(std::string_view boreText, std::string_view strokeText, std::string_view cylinderText,
                                  char32_t separator, FloatEnvironment& environment, DisplacementState& state) {
    state.Bore = textToExtended(boreText, separator);
    state.Stroke = textToExtended(strokeText, separator);
    state.CylinderCount = textToExtended(cylinderText, separator);

    // The order is part of the result: the bore squared first, and 1000 as ÷100 then ÷10.
    Extended t = environment.multiply(state.Bore, state.Bore);
    t = environment.divide(t, four);
    t = environment.multiply(t, pi);
    t = environment.multiply(t, state.Stroke);
    t = environment.multiply(t, state.CylinderCount);
    t = environment.divide(t, hundred);
    t = environment.divide(t, ten);
    state.Displacement = t;

    // Hundredths, ties to even on the value times 100.
    const std::int64_t hundredths = environment.toInt64(environment.multiply(state.Displacement, hundred));
    state.ShownDisplacement = environment.divide(fp::fromInt64(hundredths), hundred);
    return extendedToText(state.ShownDisplacement, separator);
}

}  // namespace kalvadur
