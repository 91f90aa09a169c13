// SPDX-License-Identifier: MIT
// The program's main block: the application object creates the calculator
// window as its main window and runs the event loop until the window closes.

#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/window/form1.h"

int main(int argc, char* argv[]) {
    kalvadur::toolkit::TApplication Application(argc, argv);
    return Application.runMainBlock([&Application] {
        Application.createForm(kalvadur::Form1);
        Application.run();
    });
}
