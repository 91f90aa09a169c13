// SPDX-License-Identifier: MIT
#pragma once
// The program's one line on standard error, for the ends that cannot show a
// box: no display, no memory at start-up or after a failure passed through Qt.
// "NAME: why", NAME being the title, by the title rule from the program's file.

#include <string_view>

class QString;

namespace kalvadur::toolkit {

// Gives the lines their name; the application object does so before Qt starts.
void nameTheLines(const QString& title);

// Allocates nothing, so that it can tell of memory running out too.
void tellOnStandardError(std::string_view why) noexcept;

// The line of a start that cannot go on; ends the program with exit code 1 at once.
[[noreturn]] void endStart(std::string_view why) noexcept;

}  // namespace kalvadur::toolkit
