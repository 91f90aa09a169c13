// SPDX-License-Identifier: MIT
#pragma once
// Qt ends a program that reaches no window system (no DISPLAY, an X server
// that refuses it, no Wayland either) with abort() and a core dump. While the
// application object is being made, Qt's messages are held back instead: if
// Qt finds no platform to run on, the program ends with exit code 1 and one
// line of its own on standard error that gives Qt's reason; otherwise the held
// messages go out as usual. So it ends, too, on a platform that starts
// without any screen.

namespace kalvadur::toolkit {

// Before QApplication is made.
void holdStartupMessages();

// Once the application object stands: ends the program when it has no screen,
// else lets the held messages out.
void releaseStartupMessages();

}  // namespace kalvadur::toolkit
