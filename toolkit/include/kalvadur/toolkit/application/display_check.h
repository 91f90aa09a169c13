// SPDX-License-Identifier: MIT
#pragma once
// Qt ends a program that reaches no window system (no DISPLAY, an X server
// that refuses it, no Wayland either) with abort() and a core dump. While the
// application object is being made, Qt's messages are held back instead: if
// Qt finds no platform to run on, the program ends with exit code 1 and one
// line of its own on standard error that gives Qt's reason; otherwise the held
// messages go out as usual. So it ends, too, on a platform that starts
// without any screen.

#include <string_view>

class QByteArray;

namespace kalvadur::toolkit {

// Call in the argument list of QApplication's constructor; returns argc.
int& holdStartupMessages(int& argc, char** argv);

// Once the application object stands: ends the program when it has no screen,
// else lets the held messages out.
void releaseStartupMessages();

// The program's one line on standard error: "NAME: why", NAME as the title
// rule makes it of the program's file. It allocates nothing, so that it can
// tell of memory running out too.
void tellOnStandardError(std::string_view why) noexcept;

// The line of a start that cannot go on; ends the program with exit code 1 at once.
[[noreturn]] void endStart(const QByteArray& why);

}  // namespace kalvadur::toolkit
