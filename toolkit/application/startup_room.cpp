// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/startup_room.h"

#include "kalvadur/toolkit/application/standard_error_line.h"
#include "kalvadur/toolkit/forms/entry_room.h"

namespace kalvadur::toolkit {

// Returns only if there is room: endStart leaves through _Exit with code 1, running no
// destructors.
void ensureStartupRoom() {
    if (!addressSpaceHasRoom(startupRoom)) endStart(outOfMemoryAtStart);
}

}  // namespace kalvadur::toolkit
