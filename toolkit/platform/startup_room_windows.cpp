// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/startup_room.h"

namespace kalvadur::toolkit {

// Windows sets a process no limit of its address space of its own.
void ensureStartupRoom() {}

}  // namespace kalvadur::toolkit
