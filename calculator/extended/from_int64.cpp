/*
 * Converts an integer exactly by shifting its leading one to bit 63 of the significand.
 */
#include <bit>

#include "extended/detail/primitives.h"

namespace kalvadur::fp {

Extended fromInt64(std::int64_t value) {
    // Zero has no leading one: the shift would be 64, which is undefined.
    if (value == 0) return Extended{};
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps -2^63 exact.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return Extended::fromParts(negative, static_cast<std::uint16_t>(Extended::exponentBias + 63 - shift), magnitude << shift);
}

}  // namespace kalvadur::fp
