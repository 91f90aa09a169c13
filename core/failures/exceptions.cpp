#include "core/failures/exceptions.h"

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace kalvadur {

Exception::Exception(std::string message) : message_(std::move(message)) {
    // One byte before the return address: inside the call that made the failure.
#if defined(__GNUC__)
    raisedAt_ = static_cast<const char*>(__builtin_extract_return_addr(__builtin_return_address(0))) - 1;
#elif defined(_MSC_VER)
    raisedAt_ = static_cast<const char*>(_ReturnAddress()) - 1;
#endif
}

}  // namespace kalvadur
