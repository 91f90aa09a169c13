// SPDX-License-Identifier: MIT
#include "kalvadur/core/failures/final_period.h"

namespace kalvadur {

// Ends a message with a period, judging by its last byte alone.
std::string withFinalPeriod(std::string message) {
    // back() needs a non-empty string; without the casts, bytes from 0x80 are negative where char
    // is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        message.push_back('.');
    }
    return message;
}

}  // namespace kalvadur
