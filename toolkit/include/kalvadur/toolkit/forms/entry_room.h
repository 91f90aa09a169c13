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
//
// The room is asked of the system itself, by reserving it and giving it back:
// that is what the next allocation will meet, be the limit ulimit -v or a
// 32-bit address space cut into pieces, where the free total says nothing of
// the largest block.

#include <cstddef>

#include <QtGlobal>

namespace kalvadur::toolkit {

inline constexpr std::size_t entryRoomPerCharacter = 192;
inline constexpr std::size_t entryRoomBase = std::size_t{8} << 20;

// Throws EOutOfMemory ("Out of memory") unless the address space has room for
// a field that holds `characters` characters.
void ensureRoomForEntry(qsizetype characters);

// Whether `bytes` of address space could be had now (one file per platform).
bool addressSpaceHasRoom(std::size_t bytes) noexcept;

// Makes the address space the program uses independent of how its threads
// happen to meet in the allocator; called before any thread starts.
void keepAddressSpaceUseSteady() noexcept;

}  // namespace kalvadur::toolkit
