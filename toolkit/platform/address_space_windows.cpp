// SPDX-License-Identifier: MIT
#include <windows.h>

#include "kalvadur/toolkit/failures/address_space.h"

namespace kalvadur::toolkit {

// Reserved, not committed: what a limited or fragmented address space has
// room for, whatever memory the system has left.
bool addressSpaceHasRoom(std::size_t bytes) noexcept {
    void* reserved = VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
    if (reserved == nullptr) return false;
    VirtualFree(reserved, 0, MEM_RELEASE);
    return true;
}

// The process heap reserves no address space for each thread that uses it.
void keepAddressSpaceUseSteady() noexcept {}

}  // namespace kalvadur::toolkit
