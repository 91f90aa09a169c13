// SPDX-License-Identifier: MIT
#include <sys/mman.h>
#include <sys/resource.h>

#include <QByteArray>

#include "kalvadur/toolkit/application/display_check.h"
#include "kalvadur/toolkit/application/startup_room.h"

namespace kalvadur::toolkit {

void ensureStartupRoom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    // Address space that is only reserved counts against the limit as well.
    void* room = mmap(nullptr, startupRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) endStart(outOfMemoryAtStart);
    munmap(room, startupRoom);
}

}  // namespace kalvadur::toolkit
