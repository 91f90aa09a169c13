// SPDX-License-Identifier: MIT
#pragma once
// The displacement computation behind "OK": three entry texts in, the total
// swept volume in cm3 out as text, rounded to hundredths.
//
//   V = bore × bore ÷ 4 × π × stroke × cylinders ÷ 100 ÷ 10
//
// Each step is one rounded Extended operation, in that order. A failure is
// raised, never returned: EConvertError for a bad entry, EOverflow or
// EInvalidOp from the arithmetic. The state the caller passes in keeps the
// values of the last computation, as far as it got.

#include <string>
#include <string_view>

#include "kalvadur/core/extended/extended.h"
#include "kalvadur/core/extended/float_environment.h"

namespace kalvadur {

// What one computation leaves behind, kept from one computation to the next.
struct DisplacementState {
    Extended Bore;               // mm, from the bore entry
    Extended Stroke;             // mm, from the stroke entry
    Extended CylinderCount;      // from the cylinder entry; any number
    Extended Displacement;       // cm3, before rounding
    Extended ShownDisplacement;  // cm3, rounded to hundredths: the value shown
};

// The Extended nearest to π.
inline constexpr Extended pi = Extended::fromParts(false, 0x4000, 0xC90FDAA22168C235);

// Entries are read in the order bore, stroke, cylinders; each member of
// `state` is written as soon as its value is known, so a failure leaves the
// earlier ones.
std::string calculateDisplacement(std::string_view boreText, std::string_view strokeText, std::string_view cylinderText,
                                  char32_t separator, FloatEnvironment& environment, DisplacementState& state);

}  // namespace kalvadur
