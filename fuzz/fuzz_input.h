// SPDX-License-Identifier: MIT
#pragma once
// What both fuzz targets share: the separator taken from the first byte of
// the input, and a failed check that shows the input and stops the run.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kalvadur::fuzz {

// The separators of real locales: the common two and a non-ASCII one (the
// Arabic decimal separator, two bytes in UTF-8).
inline constexpr std::array<char32_t, 3> separators = {U'.', U',', U'\u066B'};

inline char32_t separatorFrom(std::uint8_t selector) { return separators[selector % separators.size()]; }

// Non-printable bytes as \xNN, so the report shows the input whatever it holds.
inline std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

[[noreturn]] inline void fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "FAILED CHECK: %.*s\n  %s\n", static_cast<int>(what.size()), what.data(),
                 printable(detail).c_str());
    std::abort();
}

inline std::string quoted(std::string_view text) {
    // Appended in place: GCC 12 at -O3 warns falsely (-Wrestrict) about
    // "'" + std::string, which the optimised builds make an error.
    std::string message(1, '\'');
    message.append(text).append("' is not a valid floating point value");
    return message;
}

}  // namespace kalvadur::fuzz
