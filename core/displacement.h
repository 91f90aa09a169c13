#pragma once
// The displacement computation behind "OK": three entry texts in, the total
// swept volume in cm3 out as text, rounded to hundredths.
//
//   V = bore × bore ÷ 4 × π × stroke × cylinders ÷ 100 ÷ 10
//
// Each step is one rounded Extended operation, in that order. A failure is
// raised, never returned: EConvertError for a bad entry, EOverflow or
// EInvalidOp from the arithmetic. The module-level variables below keep the
// values of the last computation, as far as it got.

#include <string>
#include <string_view>

#include "core/extended/extended.h"
#include "core/extended/float_environment.h"

namespace kalvadur {

extern Extended Bore;               // mm, from the bore entry
extern Extended Stroke;             // mm, from the stroke entry
extern Extended CylinderCount;      // from the cylinder entry; any number
extern Extended Displacement;       // cm3, before rounding
extern Extended ShownDisplacement;  // cm3, rounded to hundredths: the value shown

// The Extended nearest to π.
inline constexpr Extended pi = Extended::fromParts(false, 0x4000, 0xC90FDAA22168C235);

// Entries are read in the order bore, stroke, cylinders; each variable is
// written as soon as its value is known, so a failure leaves the earlier ones.
std::string calculateDisplacement(std::string_view boreText, std::string_view strokeText, std::string_view cylinderText,
                                  char32_t separator, FloatEnvironment& environment);

// With the decimal separator setting and the process's environment.
std::string calculateDisplacement(std::string_view boreText, std::string_view strokeText, std::string_view cylinderText);

}  // namespace kalvadur
