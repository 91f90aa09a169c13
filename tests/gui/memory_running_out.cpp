// SPDX-License-Identifier: MIT
// The program's main block with a window whose handler runs out of memory
// once the event loop runs: the program ends with exit code 1 and one line,
// never with a box or as if the start had failed.

#include <new>

#include <QTimer>
#include <QWidget>

#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/toolkit/failures/guarded.h"

namespace {

struct TPlainForm : QWidget {
    explicit TPlainForm(QWidget* owner) : QWidget(owner) {}
};

TPlainForm* PlainForm = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
    kalvadur::toolkit::TApplication Application(argc, argv);
    return Application.runMainBlock([&Application] {
        Application.createForm(PlainForm);
        QTimer::singleShot(0, [] { kalvadur::toolkit::runGuarded([] { throw std::bad_alloc(); }); });
        Application.run();
    });
}
