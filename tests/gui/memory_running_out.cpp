// SPDX-License-Identifier: MIT
// The program's main block with a window whose handlers run out of memory
// once the event loop runs: first one that is refused memory before it
// changes anything (EOutOfMemory, as a paste too long for the room left),
// which the failure display shows before the loop goes on; then a
// std::bad_alloc, which ends the program with exit code 1 and one line, never
// with a box or as if the start had failed.

#include <new>

#include <QTimer>
#include <QWidget>

#include "kalvadur/core/failures/exceptions.h"
#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/toolkit/failures/guarded.h"

namespace {

struct TPlainForm : QWidget {
    explicit TPlainForm(QWidget* owner) : QWidget(owner) {}
};

TPlainForm* PlainForm = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
    using kalvadur::toolkit::runGuarded;
    kalvadur::toolkit::TApplication Application(argc, argv);
    return Application.runMainBlock([&Application] {
        Application.createForm(PlainForm);
        QTimer::singleShot(0, [] {
            runGuarded([] { throw kalvadur::EOutOfMemory(); });
            QTimer::singleShot(0, [] { runGuarded([] { throw std::bad_alloc(); }); });
        });
        Application.run();
    });
}
