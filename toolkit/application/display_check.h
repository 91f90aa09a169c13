// SPDX-License-Identifier: MIT
#pragma once
// Qt ends a program that reaches no window system (no DISPLAY, an X server
// that refuses it, no Wayland either) with abort() and a core dump. While the
// application object is being made, Qt's messages are held back instead: if
// Qt finds no platform to run on, the program ends with exit code 1 and one
// line of its own on standard error that gives Qt's reason; otherwise the held
// messages go out as usual.

namespace kalvadur::toolkit {

// Call in the argument list of QApplication's constructor; returns argc.
int& holdStartupMessages(int& argc, char** argv);

// Once the application object stands: lets the held messages out.
void releaseStartupMessages();

}  // namespace kalvadur::toolkit
