#include "core/extended/float_environment.h"

#include "core/failures/exceptions.h"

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

Extended FloatEnvironment::add(Extended a, Extended b) {
    FloatExceptions raised;
    const Extended result = fp::add(a, b, raised);
    signal(raised);
    return result;
}

Extended FloatEnvironment::multiply(Extended a, Extended b) {
    FloatExceptions raised;
    const Extended result = fp::multiply(a, b, raised);
    signal(raised);
    return result;
}

Extended FloatEnvironment::divide(Extended a, Extended b) {
    FloatExceptions raised;
    const Extended result = fp::divide(a, b, raised);
    signal(raised);
    return result;
}

std::int64_t FloatEnvironment::toInt64(Extended a) {
    FloatExceptions raised;
    const std::int64_t result = fp::toInt64(a, raised);
    signal(raised);
    return result;
}

FloatEnvironment& processFloatEnvironment() {
    static FloatEnvironment environment;
    return environment;
}

}  // namespace kalvadur
