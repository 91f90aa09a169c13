// SPDX-License-Identifier: MIT
#include <sys/mman.h>

#include "kalvadur/toolkit/forms/entry_room.h"

namespace kalvadur::toolkit {

bool addressSpaceHasRoom(std::size_t bytes) noexcept {
    // Address space that is only reserved counts against the limit as well.
    void* reserved = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) return false;
    munmap(reserved, bytes);
    return true;
}

}  // namespace kalvadur::toolkit
