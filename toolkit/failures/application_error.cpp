// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/failures/application_error.h"

#include <array>
#include <charconv>

namespace kalvadur::toolkit {

// Builds a failure text in two parts: the exception's class, module and offset in one sentence,
// then the message, closed with a full stop.
std::string applicationErrorText(std::string_view className, std::string_view moduleName, std::uintptr_t offset,
                                 std::string_view message) {
    std::string text = "Exception ";
    text += className;
    text += " in module ";
    text += moduleName;
    text += " at ";
    std::array<char, 2 * sizeof(std::uintptr_t)> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), offset, 16).ptr;
    const auto count = static_cast<std::size_t>(written - digits.data());
    // Pads to eight digits: offset 0x1a2f gives "1a2f", so four zeros go in front and the text
    // reads 00001A2F.
    if (count < 8) text.append(8 - count, '0');
    for (const char* c = digits.data(); c != written; ++c) text += static_cast<char>(*c >= 'a' ? *c - 'a' + 'A' : *c);
    text += ".\n";
    text += message;
    // An empty message gets no full stop of its own.
    if (!message.empty() && message.back() != '.') text += '.';
    return text;
}

}  // namespace kalvadur::toolkit
