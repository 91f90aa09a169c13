// SPDX-License-Identifier: MIT
#pragma once
// Seeded random Extended operands drawn from the classes where arithmetic goes
// wrong: zeros, denormals and their boundaries, the smallest and largest
// normals, exponents around overflow, underflow and the 64-bit integer range,
// significands of single bits and runs of ones, near-ties and carries, and the
// encodings no operation produces (pseudo-denormals, unnormals,
// pseudo-infinities, pseudo-NaNs). Each draw is a statement of its own, so
// every compiler draws the same operands from a seed.

#include <cstdint>
#include <random>
#include <utility>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur::testing {

class OperandGenerator {
public:
    explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

    Extended operand();
    // Two operands, often with related exponents so that sums cancel or
    // carry and products or quotients land near the ends of the range.
    std::pair<Extended, Extended> pair();
    // Values around the signed 64-bit integer range and the halfway points.
    Extended nearInteger();

    std::uint64_t bits() { return random_(); }

private:
    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    std::uint64_t significand();
    std::uint16_t exponent();
    Extended withExponent(std::int32_t exponent, bool negative);

    std::mt19937_64 random_;
};

}  // namespace kalvadur::testing
