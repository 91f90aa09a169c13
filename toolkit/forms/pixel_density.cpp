// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/pixel_density.h"

namespace kalvadur::toolkit {

QRect DensityScale::apply(const QRect& rect) const {
    // Edges are scaled, not width and height, so neighbours still meet after rounding: a control
    // at 10 with width 5 and one starting at 15 both use apply(15).
    const int left = apply(rect.x());
    const int top = apply(rect.y());
    const int right = apply(rect.x() + rect.width());
    const int bottom = apply(rect.y() + rect.height());
    return QRect(left, top, right - left, bottom - top);
}

DensityScale scaleForTextHeight(int measuredTextHeight, int layoutTextHeight) {
    if (measuredTextHeight <= 0 || layoutTextHeight <= 0) return {};
    return {measuredTextHeight, layoutTextHeight};
}

}  // namespace kalvadur::toolkit
