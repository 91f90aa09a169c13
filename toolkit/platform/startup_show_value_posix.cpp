#include "toolkit/show_request.h"

namespace kalvadur::shell {

// A process here starts with no show request of its own.
std::optional<int> startupShowValue() { return std::nullopt; }

}  // namespace kalvadur::shell
