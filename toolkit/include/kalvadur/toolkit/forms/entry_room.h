// SPDX-License-Identifier: MIT
#pragma once
// Room for a long entry. A line edit lays out and draws the whole of its
// text, and Qt's text layout does not survive running out of memory: some of
// its allocations are used unchecked, and the program crashes. Where the
// address space is limited (ulimit -v), a megabyte pasted into a field needs
// about 120 MB more of it once the clipboard has given it, for the layout, the
// failure message quoting the entry and its box (measured under Xvfb with the
// desktop's fonts). So a paste first makes sure that the room is there, with
// a margin, and otherwise is refused before the field is touched.

#include <cstddef>

#include <QtGlobal>

namespace kalvadur::toolkit {

inline constexpr std::size_t entryRoomPerCharacter = 192;
inline constexpr std::size_t entryRoomBase = std::size_t{8} << 20;

// Throws EOutOfMemory ("Out of memory") unless the address space has room for
// a field that holds `characters` characters.
void ensureRoomForEntry(qsizetype characters);

}  // namespace kalvadur::toolkit
