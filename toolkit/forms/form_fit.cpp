// SPDX-License-Identifier: MIT
// A TForm's outer size and place on its screen (kalvadur/toolkit/forms/screen_fit.h):
// fitted before it is first shown, as if it had no frame, and again whenever
// the window system reports another frame, until the user resizes it.

#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>

#include "kalvadur/toolkit/forms/form.h"

namespace kalvadur::toolkit {

void TForm::setVisible(bool visible) {
    // Before the window system has the window, its position is the frame's
    // (the window manager puts the frame's corner there).
    if (visible && !shownBefore_ && windowState() == Qt::WindowNoState) runGuarded([this] { frameFit_->fit(); });
    QWidget::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shownBefore_ = true;
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!event->spontaneous()) return;
    // A size we asked for may still arrive late from the window system.
    if (frameFit_->fitted() && windowState() == Qt::WindowNoState && !requestedSizes_.contains(event->size()))
        userSized_ = true;
    frameFit_->windowMovedOrResized(*event);
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    frameFit_->windowMovedOrResized(*event);
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Back to the normal state, after a maximised or minimised start too.
    if (event->type() == QEvent::WindowStateChange && shownBefore_)
        runGuarded([this] { frameFit_->fitIfFrameChanged(); });
}

bool TForm::fitOuterSize(const QMargins& frame, const QRect& area) {
    if (!outerSize_.isValid() || userSized_ || windowState() != Qt::WindowNoState) return false;
    const QRect outer = fitIntoArea(QRect(frameGeometry().topLeft(), outerSize_), area);
    const QRect inner(outer.topLeft() + QPoint(frame.left(), frame.top()), outer.size().shrunkBy(frame));
    if (!requestedSizes_.contains(inner.size())) requestedSizes_.append(inner.size());
    if (windowHandle() == nullptr) {  // not yet a window of the window system
        move(outer.topLeft());
        resize(inner.size());
    } else if (inner != geometry()) {
        setGeometry(inner);
    }
    scrollIntoView(focusWidget());
    return true;
}

}  // namespace kalvadur::toolkit
