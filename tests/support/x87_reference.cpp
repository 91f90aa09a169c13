// SPDX-License-Identifier: MIT
#include "tests/support/x87_reference.h"

#include <stdexcept>

#include "tests/support/long_double_bits.h"

namespace kalvadur::testing {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace {

// The status flags are sticky, so they must be cleared before each operation or they would report
// earlier ones too.
void clearStatus() { asm volatile("fnclex" ::: "memory"); }

// The low six status bits are the exception flags; the mask drops the stack fault, condition codes
// and stack top above them.
FloatExceptions readStatus() {
    std::uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status)::"memory");
    return FloatExceptions::fromBits(static_cast<std::uint8_t>(status & 0x3F));
}

}  // namespace

// A 387 or later raises the denormal-operand flag on 1 × the smallest
// denormal; an emulator's x87 (qemu-user's) does not, and against it the
// comparison would test the emulator.
bool hasX87() {
    // The probe runs once, on the first call, and its answer is kept.
    static const bool faithful = [] {
        if (!longDoubleIsX87) return false;
        const auto product = x87Apply(Operation::multiply, fp::fromInt64(1), Extended::fromParts(false, 0, 1));
        // The product is exact, so the denormal flag must be the only one raised.
        return product.raised == FloatExceptions(FloatException::denormalOperand);
    }();
    return faithful;
}

X87Result x87Apply(Operation operation, Extended a, Extended b) {
    // Volatile operands and result force the operation to happen at run time, between clearing and
    // reading the flags, instead of being folded or moved.
    volatile long double x = toLongDouble(a), y = toLongDouble(b);
    volatile long double z = 0;
    clearStatus();
    switch (operation) {
        case Operation::add:
            z = x + y;
            break;
        case Operation::subtract:
            z = x - y;
            break;
        case Operation::multiply:
            z = x * y;
            break;
        case Operation::divide:
            z = x / y;
            break;
    }
    // The flags are read before z is loaded again and converted.
    const FloatExceptions raised = readStatus();
    return {fromLongDouble(z), raised};
}

// b is loaded first and a second, so a is on top of the stack and C0 means a < b. The compare pops
// both, leaving the stack as it was.
X87Ordering x87Compare(Extended a, Extended b) {
    const long double x = toLongDouble(a), y = toLongDouble(b);
    std::uint16_t status = 0;
    // Loading an 80-bit operand checks nothing, so the flags are the compare's.
    asm volatile("fldt %2\n\tfldt %1\n\tfnclex\n\tfucompp\n\tfnstsw %0"
                 : "=a"(status)
                 : "m"(x), "m"(y)
                 : "st", "st(1)", "memory");
    const bool c0 = (status & 0x0100) != 0, c2 = (status & 0x0400) != 0, c3 = (status & 0x4000) != 0;
    const auto raised = FloatExceptions::fromBits(static_cast<std::uint8_t>(status & 0x3F));
    // An unordered result sets C0, C2 and C3 together, so C2 must be tested first or a NaN would
    // pass as equal.
    if (c2) return {std::partial_ordering::unordered, raised};
    if (c3) return {std::partial_ordering::equivalent, raised};
    return {c0 ? std::partial_ordering::less : std::partial_ordering::greater, raised};
}

// fistpll rounds by the current mode, so 2.5 gives 2 under nearest-even. A NaN or a value out of
// range raises invalid and stores the smallest int64. The instruction pops its operand, hence the
// st clobber.
X87IntResult x87ToInt64(Extended a) {
    const long double x = toLongDouble(a);
    std::int64_t result = 0;
    clearStatus();
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st", "memory");
    const FloatExceptions raised = readStatus();
    return {result, raised};
}

// Every int64 fits the 64-bit significand, so the conversion is exact.
X87Result x87FromInt64(std::int64_t value) {
    volatile std::int64_t v = value;
    clearStatus();
    volatile long double z = static_cast<long double>(v);
    const FloatExceptions raised = readStatus();
    return {fromLongDouble(z), raised};
}

#else

// Callers ask this first; without an x87 unit the functions below throw instead of returning a
// made-up reference.
bool hasX87() { return false; }
X87Result x87Apply(Operation, Extended, Extended) { throw std::logic_error("no x87 unit"); }
X87Ordering x87Compare(Extended, Extended) { throw std::logic_error("no x87 unit"); }
X87IntResult x87ToInt64(Extended) { throw std::logic_error("no x87 unit"); }
X87Result x87FromInt64(std::int64_t) { throw std::logic_error("no x87 unit"); }

#endif

}  // namespace kalvadur::testing
