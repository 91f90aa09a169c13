// SPDX-License-Identifier: MIT
#include "extended/detail/primitives.h"

namespace kalvadur::fp {

Extended fromInt64(std::int64_t value) {
    // Negating in unsigned arithmetic keeps -2^63 exact.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const Extended result = fromUint64(magnitude);
    return value < 0 ? negate(result) : result;
}

}  // namespace kalvadur::fp
