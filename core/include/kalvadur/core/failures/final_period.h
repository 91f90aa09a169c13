// SPDX-License-Identifier: MIT
#pragma once
// The text a failure box shows for a message: the message, with "." added
// when its last byte (taken unsigned) is above the code of "." itself. So "."
// follows letters, digits, "/", ":", "?" and every byte of a non-ASCII
// character, but not a blank, a quote, a bracket, a comma or "-".

#include <string>

namespace kalvadur {

std::string withFinalPeriod(std::string message);

}  // namespace kalvadur
