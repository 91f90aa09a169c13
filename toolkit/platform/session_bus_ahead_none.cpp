// SPDX-License-Identifier: MIT
// Qt's accessibility needs no session bus here.

#include "toolkit/session_bus_ahead.h"

namespace kalvadur::toolkit {

void connectSessionBus() {}

}  // namespace kalvadur::toolkit
