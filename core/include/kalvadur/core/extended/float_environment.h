// SPDX-License-Identifier: MIT
#pragma once
// The floating-point environment of the computation: which exceptions are
// masked (silent) and which turn into failures, and the status flags seen so
// far. By default invalid operation, division by zero and overflow raise
// EInvalidOp, EZeroDivide and EOverflow; underflow, denormal operands and
// inexact results are silent.

#include <type_traits>

#include "kalvadur/core/extended/extended.h"

namespace kalvadur {

class FloatEnvironment {
public:
    static constexpr FloatExceptions defaultMasks =
        FloatException::underflow | FloatException::denormalOperand | FloatExceptions(FloatException::inexact);

    FloatExceptions masks() const { return masks_; }
    void setMasks(FloatExceptions masks) { masks_ = masks; }
    FloatExceptions status() const { return status_; }

    // Back to the default masks with the status cleared: done at start-up and
    // after a floating-point failure has been caught.
    void reset() {
        masks_ = defaultMasks;
        status_ = {};
    }

    // Records what an operation raised; an unmasked exception becomes its
    // failure (invalid before division by zero before overflow before underflow).
    void signal(FloatExceptions raised);

    // The operations, each followed by signal().
    Extended multiply(Extended a, Extended b) { return signalled(fp::multiply, a, b); }
    Extended divide(Extended a, Extended b) { return signalled(fp::divide, a, b); }
    std::int64_t toInt64(Extended a) { return signalled(fp::toInt64, a); }

private:
    template <class Operation, class... Operands>
    std::invoke_result_t<Operation, Operands..., FloatExceptions&> signalled(Operation operation,
                                                                             Operands... operands) {
        FloatExceptions raised;
        const auto result = operation(operands..., raised);
        signal(raised);
        return result;
    }

    FloatExceptions masks_ = defaultMasks;
    FloatExceptions status_;
};

}  // namespace kalvadur
