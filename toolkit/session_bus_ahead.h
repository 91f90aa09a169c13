// SPDX-License-Identifier: MIT
#pragma once
// Qt's accessibility bridge (Linux, the BSDs) connects to the desktop's
// session bus when the window's first control is made, and waits for it: a
// round trip to the bus, or, where no bus runs, an attempt to start one.
// Connecting on a worker as the application starts lets the window be built
// meanwhile; the bridge then finds the connection made, or waits only for the
// rest. Where Qt has no such bridge, nothing is done.

namespace kalvadur::toolkit {

// Opens the session bus connection, or fails to, and returns; on any thread
// once the application object exists.
void connectSessionBus();

}  // namespace kalvadur::toolkit
