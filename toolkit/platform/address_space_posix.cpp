// SPDX-License-Identifier: MIT
#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "kalvadur/toolkit/failures/address_space.h"

namespace kalvadur::toolkit {

bool addressSpaceHasRoom(std::size_t bytes) noexcept {
    // Address space that is only reserved counts against the limit as well.
    void* reserved = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) return false;
    munmap(reserved, bytes);
    return true;
}

void keepAddressSpaceUseSteady() noexcept {
#if defined(__GLIBC__)
    // glibc gives a thread that finds the heap busy an arena of its own, and
    // reserves 64 MB of address space for each: whether a start fits under a
    // limit (ulimit -v) would depend on timing, and a thread that Qt starts
    // later could find no room for its stack, which Qt waits for without end.
    // The program's few threads share one heap.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace kalvadur::toolkit
