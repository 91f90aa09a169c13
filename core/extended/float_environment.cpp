// SPDX-License-Identifier: MIT
#include "kalvadur/core/extended/float_environment.h"

#include "kalvadur/core/failures/exceptions.h"

namespace kalvadur {

void FloatEnvironment::signal(FloatExceptions raised) {
    status_ |= raised;
    const FloatExceptions unmasked = raised & ~masks_;
    if (!unmasked.any()) return;
    if (unmasked.has(FloatException::invalid)) throw EInvalidOp();
    if (unmasked.has(FloatException::divideByZero)) throw EZeroDivide();
    if (unmasked.has(FloatException::overflow)) throw EOverflow();
    if (unmasked.has(FloatException::underflow)) throw EUnderflow();
    // An unmasked denormal-operand or inexact exception has no failure class
    // of its own; report it as an invalid operation rather than silently.
    throw EInvalidOp();
}

}  // namespace kalvadur
