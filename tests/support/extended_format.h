// SPDX-License-Identifier: MIT
#pragma once
// Test output and input of Extended as "sign:exponent:significand" hex.

#include <iomanip>
#include <sstream>
#include <string>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur::testing {

inline std::string hex(Extended a) {
    std::ostringstream out;
    out << std::hex << std::uppercase << std::setfill('0') << std::setw(4) << a.signExponent << ':' << std::setw(16)
        << a.significand;
    return out.str();
}

// "4000:C90FDAA22168C235" (sign and exponent, then the significand).
inline Extended fromHex(const std::string& text) {
    Extended a;
    a.signExponent = static_cast<std::uint16_t>(std::stoul(text.substr(0, 4), nullptr, 16));
    a.significand = std::stoull(text.substr(5), nullptr, 16);
    return a;
}

}  // namespace kalvadur::testing
