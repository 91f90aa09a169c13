// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/failures/guarded.h"

#include <cstdio>
#include <string>

namespace kalvadur::toolkit {

namespace {

// Set and read on the one thread that runs everything.
FailureDisplay currentDisplay = nullptr;
void* currentContext = nullptr;

}  // namespace

void setFailureDisplay(FailureDisplay display, void* context) noexcept {
    currentDisplay = display;
    currentContext = context;
}

void showCaughtFailure(std::exception_ptr caught) noexcept {
    try {
        const Failure failure = describeFailure(caught);
        if (currentDisplay != nullptr) {
            currentDisplay(failure, currentContext);
        } else if (!failure.silent) {
            const std::string line = failure.className + ": " + failure.message + "\n";
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        }
    } catch (...) {
        // The display itself failed (out of memory): nothing more can be shown.
    }
}

}  // namespace kalvadur::toolkit
