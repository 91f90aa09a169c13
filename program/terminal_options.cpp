// SPDX-License-Identifier: MIT
#include "terminal_options.h"

#include <cstdio>
#include <string_view>

namespace kalvadur {

namespace {

// KALVADUR_VERSION must expand to a string literal, since it is joined to the literals beside it
// at compile time.
constexpr std::string_view versionText = "Kalvadur " KALVADUR_VERSION "\n";

constexpr std::string_view helpText =
    "Usage: kalvadur [--help | --version]\n"
    "Opens the engine displacement calculator's window: the bore and the\n"
    "stroke in millimetres and the number of cylinders give the displacement\n"
    "in cubic centimetres.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the program's name and version and exit\n";

int write(std::string_view text) {
    // The outcome is kept rather than returned at once, so that the flush runs even after a short
    // write; exit code 0 needs both to succeed.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // A full disk or a closed pipe shows only when the buffer is flushed.
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}

}  // namespace

std::optional<int> answerTerminalOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as an empty text, because a string_view must not be built from a
        // null pointer.
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument == "--version") return write(versionText);
        if (argument == "--help") return write(helpText);
    }
    return std::nullopt;
}

}  // namespace kalvadur
