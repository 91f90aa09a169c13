// SPDX-License-Identifier: MIT
#pragma once
// Where a window goes on its screen. A window that fits the available area
// (the screen less panels and docks) stays as it is. One that does not is
// first moved up and left as far as it needs, but not past the area's
// top-left corner, and then limited to the area's size: every part of it can
// be reached, its scroll bars included.

#include <QRect>

namespace kalvadur::toolkit {

// outer: the window with its frame; both in the same (logical) pixels.
QRect fitIntoArea(const QRect& outer, const QRect& area);

}  // namespace kalvadur::toolkit
