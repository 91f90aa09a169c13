// SPDX-License-Identifier: MIT
#include "conversion/power_of_ten.h"

namespace kalvadur {

Extended scaleByPowerOfTen(Extended x, std::int64_t m, FloatExceptions& raised) {
    if (m == 0) return x;
    const std::uint64_t magnitude =
        m < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    if (magnitude >= 5120) {
        if (m < 0 || x.isZero()) return Extended::fromParts(x.sign(), 0, 0);
        raised |= FloatException::overflow | FloatException::inexact;
        return Extended::infinity(x.sign());
    }
    const auto step = [&](Extended power) {
        x = m > 0 ? fp::multiply(x, power, raised) : fp::divide(x, power, raised);
    };
    // Small power first, then middle, then large: the order fixes the rounding.
    // Below 5120, the indices fit any size_t.
    const auto index = static_cast<std::size_t>(magnitude);
    step(detail::smallPowersOfTen[index % 32]);
    if (const std::size_t b = (index / 32) % 16; b != 0) step(detail::middlePowersOfTen[b]);
    if (const std::size_t c = index / 512; c != 0) step(detail::largePowersOfTen[c]);
    return x;
}

}  // namespace kalvadur
