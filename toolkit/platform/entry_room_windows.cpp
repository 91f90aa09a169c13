// SPDX-License-Identifier: MIT
#include <windows.h>

#include "kalvadur/toolkit/forms/entry_room.h"

namespace kalvadur::toolkit {

// A 32-bit process's address space runs out before its memory does.
bool addressSpaceHasRoom(std::size_t bytes) noexcept {
    void* reserved = VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
    if (reserved == nullptr) return false;
    VirtualFree(reserved, 0, MEM_RELEASE);
    return true;
}

// The process heap reserves no address space for each thread that uses it.
void keepAddressSpaceUseSteady() noexcept {}

}  // namespace kalvadur::toolkit
