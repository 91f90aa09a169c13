// SPDX-License-Identifier: MIT
#include "toolkit/screen_fit.h"

#include <algorithm>

namespace kalvadur::toolkit {

namespace {

// The start of a span of `length` moved back until it ends within the area's
// span, but not before the area's start.
int fitSpan(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QRect fitIntoArea(const QRect& outer, const QRect& area) {
    if (area.isEmpty() || area.contains(outer)) return outer;
    const QPoint at(fitSpan(outer.x(), outer.width(), area.x(), area.width()),
                    fitSpan(outer.y(), outer.height(), area.y(), area.height()));
    return QRect(at, outer.size().boundedTo(area.size()));
}

}  // namespace kalvadur::toolkit
