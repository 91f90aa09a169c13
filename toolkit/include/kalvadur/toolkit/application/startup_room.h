// SPDX-License-Identifier: MIT
#pragma once
// Memory at start-up. Where the process's address space is limited (ulimit
// -v), Qt, Xlib and fontconfig do not all survive running out of it while the
// window is first made and drawn: some crash, and Qt's X11 connection can wait
// for ever for a thread of its own. So before Qt starts, the program makes
// sure the limit leaves room for the start-up (about 30 MB under a tight
// limit, measured with Xvfb; startupRoom leaves a margin), and otherwise ends
// with one line on standard error and exit code 1.

#include <cstddef>

namespace kalvadur::toolkit {

inline constexpr std::size_t startupRoom = std::size_t{48} << 20;

// Ends the program as above (standard_error_line.h's endStart) when the room is not there.
void ensureStartupRoom();

// The line's words for a start-up that ran out of memory.
inline constexpr const char* outOfMemoryAtStart = "out of memory during start-up";

}  // namespace kalvadur::toolkit
