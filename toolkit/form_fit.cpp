// SPDX-License-Identifier: MIT
// A TForm's outer size and place on its screen. The frame is known only once
// the window manager has put the window up (X11 reparents it, then reports
// the frame and the window's new place), which comes after the first show.
// So the window is fitted before it is first shown, as if it had no frame,
// and again whenever the window system reports a move, a resize or a new
// frame (toolkit/frame_watch.h) and the frame is other than the one it was
// last fitted for.

#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>

#include "toolkit/form.h"
#include "toolkit/screen_fit.h"

namespace kalvadur::toolkit {

void TForm::setVisible(bool visible) {
    // Before the window system has the window, its position is the frame's
    // (the window manager puts the frame's corner there).
    if (visible && !shownBefore_ && windowState() == Qt::WindowNoState)
        runGuarded([this] { fitOuterSize(frameMargins()); });
    QWidget::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shownBefore_ = true;
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scrollArea_->setGeometry(rect());
    if (!event->spontaneous()) return;
    // A size we asked for may still arrive late from the window system.
    if (fitted_ && windowState() == Qt::WindowNoState && !requestedSizes_.contains(event->size())) userSized_ = true;
    runGuarded([this] { keepOuterSize(); });
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (event->spontaneous()) runGuarded([this] { keepOuterSize(); });
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) runGuarded([this] { keepOuterSize(); });
}

QMargins TForm::frameMargins() const {
    const QWindow* window = windowHandle();
    return window != nullptr ? window->frameMargins() : QMargins();
}

void TForm::keepOuterSize() {
    if (!shownBefore_ || userSized_ || windowState() != Qt::WindowNoState) return;
    const QMargins frame = frameMargins();
    if (!fitted_ || frame != fittedFrame_) fitOuterSize(frame);
}

void TForm::fitOuterSize(const QMargins& frame) {
    if (!outerSize_.isValid()) return;
    fitted_ = true;
    fittedFrame_ = frame;
    const QScreen* on = screen();
    const QRect area = on != nullptr ? on->availableGeometry() : QRect();
    const QRect outer = fitIntoArea(QRect(frameGeometry().topLeft(), outerSize_), area);
    const QRect inner(outer.topLeft() + QPoint(frame.left(), frame.top()), outer.size().shrunkBy(frame));
    if (!requestedSizes_.contains(inner.size())) requestedSizes_.append(inner.size());
    if (!testAttribute(Qt::WA_WState_Created)) {
        move(outer.topLeft());
        resize(inner.size());
    } else if (inner != geometry()) {
        setGeometry(inner);
    }
    scrollIntoView(focusWidget());
}

}  // namespace kalvadur::toolkit
