// SPDX-License-Identifier: MIT
#include <compare>

#include "extended/detail/primitives.h"

namespace kalvadur::fp {

std::partial_ordering compare(Extended a, Extended b, FloatExceptions& raised) {
    const bool unsupported = detail::eitherUnsupported(a, b);
    if (unsupported || a.isNaN() || b.isNaN()) {
        if (unsupported || a.isSignalingNaN() || b.isSignalingNaN()) raised |= FloatException::invalid;
        return std::partial_ordering::unordered;
    }
    detail::noteDenormalOperands(a, b, raised);
    a = detail::withoutPseudoDenormal(a);
    b = detail::withoutPseudoDenormal(b);
    if (a.isZero() && b.isZero()) return std::partial_ordering::equivalent;
    if (a.sign() != b.sign()) return a.sign() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: canonical encodings order like their magnitudes, exponent
    // first. Compared field by field: not every C++20 library has <=> on std::pair.
    auto order = a.exponent() <=> b.exponent();
    if (order == 0) order = a.significand <=> b.significand;
    if (order == 0) return std::partial_ordering::equivalent;
    return (order < 0) != a.sign() ? std::partial_ordering::less : std::partial_ordering::greater;
}

}  // namespace kalvadur::fp
