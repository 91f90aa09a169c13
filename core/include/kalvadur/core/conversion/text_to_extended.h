// SPDX-License-Identifier: MIT
#pragma once
// Text to Extended: spaces, an optional sign, digits with an optional
// separator, an optional exponent ("E" or "e", optional sign, digits), spaces.
// Every digit counts; overflow makes the text invalid, underflow gives a
// denormal or zero. Independent of any floating-point environment.

#include <optional>
#include <string_view>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur {

// The value, or nothing when the text (UTF-8) is not a valid number.
std::optional<Extended> parseExtended(std::string_view text, char32_t separator);

// The value; EConvertError "'<text>' is not a valid floating point value",
// quoting the text whole and unchanged, when it is not valid.
Extended textToExtended(std::string_view text, char32_t separator);

}  // namespace kalvadur
