// SPDX-License-Identifier: MIT
#pragma once
// The address space the program may still take. Qt's text layout and its
// start do not survive running out of memory, so a start and a long paste ask
// first whether the room is there and are refused otherwise.
//
// The room is asked of the system itself, by reserving it and giving it back:
// that is what the next allocation will meet, be the limit ulimit -v or a
// 32-bit address space cut into pieces, where the free total says nothing of
// the largest block. One file per platform implements these.

#include <cstddef>

namespace kalvadur::toolkit {

// Whether `bytes` of address space could be had now.
bool addressSpaceHasRoom(std::size_t bytes) noexcept;

// Makes the address space the program uses independent of how its threads
// happen to meet in the allocator; called before any thread starts.
void keepAddressSpaceUseSteady() noexcept;

}  // namespace kalvadur::toolkit
