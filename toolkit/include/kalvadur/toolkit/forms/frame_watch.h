// SPDX-License-Identifier: MIT
#pragma once
// A window manager can change a window's frame without moving or resizing the
// window (a new theme: a higher title bar), and Qt sends no event for it. On
// X11 the window manager reports the frame in a property of the window
// (_NET_FRAME_EXTENTS), so every property change of the window calls
// `changed`, once Qt has taken the change in. Elsewhere Qt knows the frame
// with the window's geometry, and nothing is watched.

#include <functional>

class QWidget;

namespace kalvadur::toolkit {

// Watches while `window` lives.
void watchFrameChanges(QWidget& window, std::function<void()> changed);

}  // namespace kalvadur::toolkit
