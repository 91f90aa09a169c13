// SPDX-License-Identifier: MIT
#include "kalvadur/core/failures/exceptions.h"

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace kalvadur {

Exception::Exception(std::string message) : message_(std::move(message)) {
    // One byte before the return address: inside the call that made the failure.
    // WebAssembly has no code addresses to tell: emscripten would read them off
    // a JavaScript stack trace, and aborts unless built with a converter for it.
#if defined(__GNUC__) && !defined(__EMSCRIPTEN__)
    raisedAt_ = static_cast<const char*>(__builtin_extract_return_addr(__builtin_return_address(0))) - 1;
#elif defined(_MSC_VER)
    raisedAt_ = static_cast<const char*>(_ReturnAddress()) - 1;
#endif
}

}  // namespace kalvadur
