// SPDX-License-Identifier: MIT
#include "extended/detail/primitives.h"

namespace kalvadur::fp::detail {

namespace {

constexpr std::uint64_t quietBit = 0x4000000000000000;

Extended quieted(Extended a) { return Extended{a.significand | quietBit, a.signExponent}; }

}  // namespace

Extended propagateNaN(Extended a, Extended b, FloatExceptions& raised) {
    if (a.isSignalingNaN() || b.isSignalingNaN()) raised |= FloatException::invalid;
    if (a.isNaN() && b.isNaN()) {
        // A quiet NaN beats a signaling one; between two of a kind the larger significand wins, on a tie the positive.
        if (a.isSignalingNaN() != b.isSignalingNaN()) return a.isSignalingNaN() ? b : a;
        if (a.significand != b.significand) return quieted(a.significand > b.significand ? a : b);
        return quieted(a.sign() ? b : a);
    }
    return quieted(a.isNaN() ? a : b);
}

}  // namespace kalvadur::fp::detail
