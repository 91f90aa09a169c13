// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/running_mark.h"

namespace kalvadur::toolkit {

void markRunning() {}

}  // namespace kalvadur::toolkit
