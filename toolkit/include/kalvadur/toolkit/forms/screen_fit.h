// SPDX-License-Identifier: MIT
#pragma once
// Where a window goes on its screen. A window that fits the available area
// (the screen less panels and docks) stays as it is. One that does not is
// first moved up and left as far as it needs, but not past the area's
// top-left corner, and then limited to the area's size: every part of it can
// be reached, its scroll bars included.
//
// The frame counts, and it is known only once the window manager has put the
// window up (X11 reparents it, then reports the frame and the window's new
// place), which comes after the first show. So a window is fitted for the
// frame it is expected to get, and again whenever the window system reports a
// frame other than the one it was last fitted for.

#include <functional>

#include <QMargins>
#include <QObject>
#include <QRect>

class QEvent;
class QWidget;

namespace kalvadur::toolkit {

// outer: the window with its frame; both in the same (logical) pixels.
QRect fitIntoArea(const QRect& outer, const QRect& area);

class FrameFit : public QObject {
public:
    // Places and sizes the window for a frame of these margins within the
    // area; returns false when the window is not to be fitted now.
    using Fit = std::function<bool(const QMargins& frame, const QRect& area)>;

    // Owned by `window`. Fit runs guarded: a failure goes to the failure display.
    FrameFit(QWidget& window, Fit fit);

    // Fits for the window's frame; before the window manager has framed it,
    // for the frame that the window it belongs to has (it will be framed
    // alike), or none. The area is that of the screen of the window it
    // belongs to, or of its own.
    void fit();
    // Fits when it never has, or when the frame differs from the last fit.
    void fitIfFrameChanged();
    // From the window's move and resize events: once fitted, a move or resize
    // from the window system may come with a new frame.
    void windowMovedOrResized(const QEvent& event);

    bool fitted() const { return fitted_; }

private:
    QMargins frame() const;

    QWidget& window_;
    Fit fit_;
    bool fitted_ = false;
    QMargins fittedFrame_;
};

}  // namespace kalvadur::toolkit
