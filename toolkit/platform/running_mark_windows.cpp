// SPDX-License-Identifier: MIT
#include <windows.h>

#include "kalvadur/toolkit/application/running_mark.h"

namespace kalvadur::toolkit {

void markRunning() {
    // The handle stays open for the life of the process. Where the mark
    // cannot be made (another user's copy made it first, which marks the
    // same), the program runs on.
    [[maybe_unused]] static const HANDLE mark = CreateMutexW(nullptr, FALSE, L"Global\\" KALVADUR_RUNNING_MUTEX);
}

}  // namespace kalvadur::toolkit
