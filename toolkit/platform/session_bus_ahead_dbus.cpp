// SPDX-License-Identifier: MIT
#include <QDBusConnection>

#include "toolkit/session_bus_ahead.h"

namespace kalvadur::toolkit {

// Qt keeps the connection once made, for every thread.
void connectSessionBus() { QDBusConnection::sessionBus(); }

}  // namespace kalvadur::toolkit
