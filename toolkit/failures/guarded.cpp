// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/failures/guarded.h"

#include <cstdio>
#include <new>
#include <string>

namespace kalvadur::toolkit {

namespace {

// Set and read on the one thread that runs everything.
FailureDisplay currentDisplay = nullptr;
// Handed back unchanged to currentDisplay with each failure; the two are set together.
void* currentContext = nullptr;
OutOfMemoryEnd currentOutOfMemoryEnd = nullptr;

// Rethrows to test the type, so classes derived from std::bad_alloc count too.
bool isOutOfMemory(std::exception_ptr caught) noexcept {
    try {
        std::rethrow_exception(caught);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Does nothing unless an end function is set. If that function returns, the caller carries on.
void endIfOutOfMemory(std::exception_ptr caught) noexcept {
    if (currentOutOfMemoryEnd != nullptr && isOutOfMemory(caught)) currentOutOfMemoryEnd();
}

}  // namespace

void setFailureDisplay(FailureDisplay display, void* context) noexcept {
    currentDisplay = display;
    currentContext = context;
}

void setOutOfMemoryEnd(OutOfMemoryEnd end) noexcept { currentOutOfMemoryEnd = end; }

void showCaughtFailure(std::exception_ptr caught) noexcept {
    // Comes before describeFailure(), which builds strings and could itself run out of memory.
    endIfOutOfMemory(caught);
    try {
        const Failure failure = describeFailure(caught);
        if (currentDisplay != nullptr) {
            // A display gets silent failures too, and it is left to the display to heed the flag.
            // With no display set they are dropped.
            currentDisplay(failure, currentContext);
        } else if (!failure.silent) {
            const std::string line = failure.className + ": " + failure.message + "\n";
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        }
    } catch (...) {
        // The display itself failed, most likely for want of memory.
        endIfOutOfMemory(std::current_exception());
    }
}

}  // namespace kalvadur::toolkit
