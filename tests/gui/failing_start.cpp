// SPDX-License-Identifier: MIT
// The program's main block with a main window whose construction fails: the
// start-up failure that ends in the "Application Error" box and exit code 1.

#include <QWidget>

#include "kalvadur/core/failures/exceptions.h"
#include "kalvadur/toolkit/application/application.h"

namespace {

struct TBrokenForm : QWidget {
    explicit TBrokenForm(QWidget* owner) : QWidget(owner) {
        throw kalvadur::EResNotFound("Resource TBrokenForm not found");
    }
};

TBrokenForm* BrokenForm = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
    kalvadur::toolkit::TApplication Application(argc, argv);
    return Application.runMainBlock([&Application] {
        Application.createForm(BrokenForm);
        Application.run();
    });
}
