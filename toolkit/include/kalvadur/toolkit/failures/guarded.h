// SPDX-License-Identifier: MIT
#pragma once
// Where our code is called from Qt (a handler, an event filter, an event
// override), a failure must stop: C++ exceptions may not pass through Qt's
// frames. Each such place runs its work through runGuarded, which hands any
// failure to the application's failure display and returns normally.

#include <exception>
#include <utility>

namespace kalvadur::toolkit {

// Shows a caught failure in the running application's failure display.
void showCaughtFailure(std::exception_ptr caught) noexcept;

template <class Work>
void runGuarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        showCaughtFailure(std::current_exception());
    }
}

}  // namespace kalvadur::toolkit
