// SPDX-License-Identifier: MIT
// The floating-point environment turns unmasked exceptions into failures.
#include "kalvadur/core/extended/float_environment.h"

#include <gtest/gtest.h>

#include <string>

#include "kalvadur/core/failures/exceptions.h"
#include "tests/support/extended_format.h"

namespace kalvadur {
namespace {

using testing::fromHex;

// Feeds exception sets to a FloatEnvironment and checks which of them come back as thrown
// failures. The helper signals a set and returns the thrown failure as class name, colon and
// message, or "none" when signal returns normally, so one string comparison covers both outcomes.
// The last test goes through the environment's own arithmetic instead.
std::string failureOf(FloatEnvironment& environment, FloatExceptions raised) {
    try {
        environment.signal(raised);
        return "none";
    } catch (const Exception& failure) {
        return std::string(failure.className()) + ": " + failure.message();
    }
}

TEST(FloatEnvironment, DefaultMasksRaiseOnlyTheThreeFaults) {
    FloatEnvironment environment;
    EXPECT_EQ(failureOf(environment, FloatException::invalid), "EInvalidOp: Invalid floating point operation");
    EXPECT_EQ(failureOf(environment, FloatException::divideByZero), "EZeroDivide: Floating point division by zero");
    // Inexact is masked by default and adds nothing to the failure, so only overflow is reported.
    EXPECT_EQ(failureOf(environment, FloatException::overflow | FloatException::inexact),
              "EOverflow: Floating point overflow");
    EXPECT_EQ(failureOf(environment, FloatException::underflow | FloatException::inexact), "none");
    EXPECT_EQ(failureOf(environment, FloatException::denormalOperand), "none");
    // The flags pile up over the five signals above, whether they were thrown or masked.
    EXPECT_EQ(environment.status(), FloatException::invalid | FloatException::divideByZero | FloatException::overflow |
                                        FloatException::underflow | FloatException::inexact |
                                        FloatException::denormalOperand);
    environment.reset();
    EXPECT_FALSE(environment.status().any());
}

TEST(FloatEnvironment, UnmaskedUnderflowAndPriority) {
    FloatEnvironment environment;
    // The argument names what stays masked, so underflow now throws.
    environment.setMasks(FloatException::inexact);
    EXPECT_EQ(failureOf(environment, FloatException::underflow | FloatException::inexact),
              "EUnderflow: Floating point underflow");
    // Both are unmasked here; overflow is the one reported.
    EXPECT_EQ(failureOf(environment, FloatException::overflow | FloatException::underflow),
              "EOverflow: Floating point overflow");
    // Resetting restores the masks as well as clearing the status.
    environment.reset();
    EXPECT_EQ(environment.masks(), FloatEnvironment::defaultMasks);
}

TEST(FloatEnvironment, OperationsRaiseWhatTheyMeet) {
    FloatEnvironment environment;
    const Extended largest = fromHex("7FFE:FFFFFFFFFFFFFFFF");
    EXPECT_THROW(environment.multiply(largest, largest), EOverflow);
    EXPECT_THROW(environment.divide(largest, Extended{}), EZeroDivide);
    // Exponent field 403E less the bias 3FFF is 63, one past INT64_MAX.
    EXPECT_THROW(environment.toInt64(fromHex("403E:8000000000000000")), EInvalidOp);  // 2^63
    EXPECT_EQ(environment.toInt64(fromHex("C03E:8000000000000000")), INT64_MIN);      // -2^63 fits
    // 2^-16382 × 2^-1 leaves exponent field 0 and the significand shifted right by one.
    const Extended smallest = fromHex("0001:8000000000000000");
    EXPECT_EQ(testing::hex(environment.multiply(smallest, fromHex("3FFE:8000000000000000"))),
              "0000:4000000000000000");  // silent underflow
}

}  // namespace
}  // namespace kalvadur
