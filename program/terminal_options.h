// SPDX-License-Identifier: MIT
#pragma once
// The two arguments a program answers in a terminal, without a display:
// --version and --help. Every other argument goes on to Qt as before.

#include <optional>

namespace kalvadur {

// When an argument is --version or --help (the first of them counts), writes
// the answer to standard output and returns the exit code: 0, or 1 when the
// output could not be written. Otherwise nothing.
std::optional<int> answerTerminalOption(int argc, const char* const* argv);

}  // namespace kalvadur
