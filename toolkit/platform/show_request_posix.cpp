// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/show_request.h"

namespace kalvadur::toolkit {

// A process here starts with no show request of its own.
std::optional<int> startupShowValue() { return std::nullopt; }

}  // namespace kalvadur::toolkit
