// SPDX-License-Identifier: MIT
#pragma once
// Where our code is called from Qt (a handler, an event filter, an event
// override), a failure must stop: C++ exceptions may not pass through Qt's
// frames. Each such place runs its work through runGuarded, which hands any
// failure to the failure display and returns normally.

#include <exception>
#include <utility>

#include "kalvadur/toolkit/failures/failure.h"

namespace kalvadur::toolkit {

// The failure display of the running application. Without one, a failure
// that is not silent goes to standard error as "ClassName: message".
using FailureDisplay = void (*)(const Failure& failure, void* context);
void setFailureDisplay(FailureDisplay display, void* context) noexcept;

// A std::bad_alloc is not for the failure display once `end` is set: the
// display needs memory itself, and after an exception has passed through
// Qt's frames (most of them come from inside Qt) Qt supports no more than
// ending the program, without a further call into the GUI. `end` must not
// return; it also ends a display that fails so. Null (the default) hands
// std::bad_alloc to the display like any failure. Our own EOutOfMemory, raised
// before anything was changed, always goes to the display.
using OutOfMemoryEnd = void (*)() noexcept;
void setOutOfMemoryEnd(OutOfMemoryEnd end) noexcept;

// Hands a caught failure to the failure display, or to the end for running
// out of memory.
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
