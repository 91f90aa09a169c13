// SPDX-License-Identifier: MIT
// The program's main block: the application object creates the calculator
// window as its main window and runs the event loop until the window closes.
// --help and --version are answered first, so that they need no display.

#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/window/form1.h"
#include "terminal_options.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = kalvadur::answerTerminalOption(argc, argv)) return *answered;
    kalvadur::toolkit::TApplication Application(argc, argv);
    return Application.runMainBlock([&Application] {
        Application.createForm(kalvadur::Form1);
        Application.run();
    });
}
