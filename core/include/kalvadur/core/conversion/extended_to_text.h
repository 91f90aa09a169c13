// SPDX-License-Identifier: MIT
#pragma once
// Extended to text in the general format with 15 significant digits: plain
// form for decimal exponents from -4 to 14 ("343.47", "0.01", "100000"),
// scientific otherwise ("9.16088417786784E16", "1E-5"). Digits are rounded
// half up on the magnitude; trailing zeros go. Denormals and zeros are "0".

#include <string>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur {

std::string extendedToText(Extended value, char32_t separator);

}  // namespace kalvadur
