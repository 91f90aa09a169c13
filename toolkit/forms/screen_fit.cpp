// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/screen_fit.h"

#include <algorithm>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/forms/frame_watch.h"

namespace kalvadur::toolkit {

namespace {

// The start of a span of `length` moved back until it ends within the area's
// span, but not before the area's start.
int fitSpan(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

QMargins frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

QRect fitIntoArea(const QRect& outer, const QRect& area) {
    if (area.isEmpty() || area.contains(outer)) return outer;
    const QPoint at(fitSpan(outer.x(), outer.width(), area.x(), area.width()),
                    fitSpan(outer.y(), outer.height(), area.y(), area.height()));
    return QRect(at, outer.size().boundedTo(area.size()));
}

FrameFit::FrameFit(QWidget& window, Fit fit) : QObject(&window), window_(window), fit_(std::move(fit)) {
    // A window manager can change the frame without a move or a resize (a new theme).
    watchFrameChanges(window, [this] {
        if (fitted_) runGuarded([this] { fitIfFrameChanged(); });
    });
}

QMargins FrameFit::frame() const { return frameOf(window_); }

void FrameFit::fit() {
    const QMargins frame = this->frame();
    const QWidget* owner = window_.parentWidget() != nullptr ? window_.parentWidget()->window() : nullptr;
    const QMargins expected = frame.isNull() && owner != nullptr ? frameOf(*owner) : frame;
    const QScreen* on = owner != nullptr ? owner->screen() : window_.screen();
    const QRect area = on != nullptr ? on->availableGeometry() : QRect();
    if (fit_(expected, area)) {
        fitted_ = true;
        fittedFrame_ = frame;
    }
}

void FrameFit::fitIfFrameChanged() {
    if (!fitted_ || frame() != fittedFrame_) fit();
}

void FrameFit::windowMovedOrResized(const QEvent& event) {
    if (fitted_ && event.spontaneous()) runGuarded([this] { fitIfFrameChanged(); });
}

}  // namespace kalvadur::toolkit
