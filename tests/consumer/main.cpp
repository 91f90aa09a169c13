// SPDX-License-Identifier: MIT
// One computation and one rejected entry through the installed core's headers.
#include <iostream>
#include <kalvadur/core/displacement.h>
#include <kalvadur/core/failures/exceptions.h>

int main() {
    using namespace kalvadur;
    FloatEnvironment environment;
    DisplacementState state;
    std::cout << calculateDisplacement("58", "65", "2", U'.', environment, state) << '\n';
    try {
        calculateDisplacement("abc", "65", "2", U'.', environment, state);
    } catch (const Exception& failure) {
        std::cout << failure.className() << ": " << failure.message() << '\n';
    }
}
