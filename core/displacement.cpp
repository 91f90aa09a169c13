#include "core/displacement.h"

#include "core/conversion/decimal_separator.h"
#include "core/conversion/extended_to_text.h"
#include "core/conversion/text_to_extended.h"

namespace kalvadur {

Extended Bore;
Extended Stroke;
Extended CylinderCount;
Extended Displacement;
Extended ShownDisplacement;

namespace {

constexpr Extended four = fp::fromUint64(4);
constexpr Extended ten = fp::fromUint64(10);
constexpr Extended hundred = fp::fromUint64(100);

}  // namespace

std::string calculateDisplacement(std::string_view boreText, std::string_view strokeText, std::string_view cylinderText,
                                  char32_t separator, FloatEnvironment& environment) {
    Bore = textToExtended(boreText, separator);
    Stroke = textToExtended(strokeText, separator);
    CylinderCount = textToExtended(cylinderText, separator);

    // The order is part of the result: the bore squared first, and 1000 as ÷100 then ÷10.
    Extended t = environment.multiply(Bore, Bore);
    t = environment.divide(t, four);
    t = environment.multiply(t, pi);
    t = environment.multiply(t, Stroke);
    t = environment.multiply(t, CylinderCount);
    t = environment.divide(t, hundred);
    t = environment.divide(t, ten);
    Displacement = t;

    // Hundredths, ties to even on the value times 100.
    const std::int64_t hundredths = environment.toInt64(environment.multiply(Displacement, hundred));
    ShownDisplacement = environment.divide(fp::fromInt64(hundredths), hundred);
    return extendedToText(ShownDisplacement, separator);
}

std::string calculateDisplacement(std::string_view boreText, std::string_view strokeText, std::string_view cylinderText) {
    return calculateDisplacement(boreText, strokeText, cylinderText, decimalSeparator(), processFloatEnvironment());
}

}  // namespace kalvadur
