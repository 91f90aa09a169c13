// SPDX-License-Identifier: MIT
// The computation behind "OK": entry texts to the result text, the variables it
// leaves behind, and the failures with their messages.
#include "kalvadur/core/displacement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kalvadur/core/failures/exceptions.h"
#include "tests/support/extended_format.h"
#include "tests/support/long_double_bits.h"
#include "tests/support/x87_reference.h"

namespace kalvadur {
namespace {

using testing::fromHex;
using testing::hex;

// GoogleTest builds a new fixture for each test, but the calculations within one test share the
// environment and the state, so variables carry over from one call to the next unless the test
// overwrites them.
class DisplacementTest : public ::testing::Test {
protected:
    void SetUp() override { environment.reset(); }
    // The computation as the window runs it, with its environment and state.
    std::string calculate(std::string_view bore, std::string_view stroke, std::string_view cylinders,
                          char32_t separator = U'.') {
        return calculateDisplacement(bore, stroke, cylinders, separator, environment, state);
    }
    FloatEnvironment environment;
    DisplacementState state;
};

struct Row {
    const char* bore;
    const char* stroke;
    const char* cylinders;
    // Sign and exponent, a colon, then the 64-bit significand. In 4007:ABBC339A85B237F6 the
    // exponent is 0x4007 - 0x3FFF = 8, so the value lies between 256 and 512; the sign bit turns
    // 4007 into C007.
    const char* displacementHex;
    const char* displacement20;  // to 20 significant digits
    // Rounded to two decimals without trailing zeros: 785.398... is shown as 785.4 and 0.000785...
    // as 0.
    const char* shown;
};

// The values follow bore² × π/4 × stroke × cylinders / 1000; for 100, 100 and 1 that is 1000 × π/4
// = 785.398.... Squaring drops the sign of the bore, while a negative stroke makes the result
// negative, or -0 with zero cylinders.
constexpr Row results[] = {
    {"58", "65", "2", "4007:ABBC339A85B237F6", "343.47032481697209477", "343.47"},
    {"100", "100", "1", "4008:C4597B8254A04DA8", "785.39816339744830964", "785.4"},
    {"86", "86", "4", "4009:F9C752CBA56EA220", "1998.2288568717095281", "1998.23"},
    {"70", "70", "1", "4007:86B21EF79D61AE1A", "269.39157004532477019", "269.39"},
    {"1", "1", "1", "3FF4:CDE32DB45B8E16BD", "0.0007853981633974483096", "0"},
    {"0.3", "65", "2", "3FF8:968E1FD2495980A2", "0.0091891585117501452236", "0.01"},
    {"-58", "65", "2", "4007:ABBC339A85B237F6", "343.47032481697209477", "343.47"},
    {"58", "-65", "2", "C007:ABBC339A85B237F6", "-343.47032481697209477", "-343.47"},
    {"58", "65", "0", "0000:0000000000000000", "0", "0"},
    {"58", "-65", "0", "8000:0000000000000000", "-0", "0"},
    {"1.08e10", "1", "1", "4037:A2BAE0CC4065316A", "91608841778678370.828", "9.16088417786784E16"},
    {"1e-2470", "1", "1", "0000:000000000148C46F", "7.8539815407895326621e-4944", "0"},  // a denormal
};

TEST_F(DisplacementTest, ResultsAndUnroundedValues) {
    for (const Row& row : results) {
        SCOPED_TRACE(std::string(row.bore) + " " + row.stroke + " " + row.cylinders);
        EXPECT_EQ(calculate(row.bore, row.stroke, row.cylinders), row.shown);
        // The bits are compared because the shown text hides both the rounding and the sign of a
        // zero.
        EXPECT_EQ(hex(state.Displacement), row.displacementHex);
        if (testing::hasX87()) {
            char text[64];
            std::snprintf(text, sizeof text, "%.20Lg", testing::toLongDouble(state.Displacement));
            EXPECT_STREQ(text, row.displacement20);
        }
    }
}

TEST_F(DisplacementTest, ShownZeroIsPositive) {
    calculate("58", "-65", "0");
    // These entries leave -0 in Displacement, as the table above expects, so the positive zero
    // here belongs to the rounded value alone.
    EXPECT_EQ(hex(state.ShownDisplacement), "0000:0000000000000000");
}

TEST_F(DisplacementTest, SeparatorComesFromTheSetting) {
    EXPECT_EQ(calculate("58", "65", "2", U','), "343,47");
    EXPECT_EQ(calculate("58,0", "6,5e1", "2", U','), "343,47");
    // The setting replaces the point instead of adding to it, so an entry with a point is rejected
    // under a comma.
    EXPECT_THROW(calculate("58.0", "65", "2", U','), EConvertError);
}

struct FailureRow {
    const char* bore;
    const char* stroke;
    const char* cylinders;
    const char* className;
    const char* message;
    int variablesWritten;  // of Bore, Stroke, CylinderCount, Displacement, in that order
};

// The count tells where the computation stopped. A rejected entry leaves only the variables before
// it, an overflow comes after all three entries but before Displacement is stored, and the invalid
// operation comes after that, while the shown value is made. The bore 1.1e2466 already overflows
// when squared: 1.21e4932 is above the largest Extended, about 1.19e4932.
constexpr FailureRow failures[] = {
    {"abc", "65", "2", "EConvertError", "'abc' is not a valid floating point value", 0},
    {"58", " 6 5 ", "2", "EConvertError", "' 6 5 ' is not a valid floating point value", 1},
    {"58", "65", "", "EConvertError", "'' is not a valid floating point value", 2},
    {"1.1e2466", "1", "1", "EOverflow", "Floating point overflow", 3},
    {"1e2000", "1e2000", "1", "EOverflow", "Floating point overflow", 3},  // at × stroke
    {"1e2000", "1", "1e3000", "EOverflow", "Floating point overflow", 3},  // at × cylinders
    {"1.09e10", "1", "1", "EInvalidOp", "Invalid floating point operation", 4},
    {"-1.09e10", "1", "1", "EInvalidOp", "Invalid floating point operation", 4},
};

TEST_F(DisplacementTest, FailuresLeaveEarlierVariablesAndNothingElse) {
    const Extended marker = fromHex("4000:C000000000000000");  // 3: not a value any row computes
    for (const FailureRow& row : failures) {
        SCOPED_TRACE(std::string(row.bore) + " " + row.stroke + " " + row.cylinders);
        // Refilled for each row, so that a variable that differs from the marker was written by
        // this row.
        state = {marker, marker, marker, marker, marker};
        try {
            calculate(row.bore, row.stroke, row.cylinders);
            ADD_FAILURE() << "no failure";
        } catch (const Exception& failure) {
            EXPECT_STREQ(failure.className(), row.className);
            EXPECT_EQ(failure.message(), row.message);
        }
        const Extended* variables[] = {&state.Bore, &state.Stroke, &state.CylinderCount, &state.Displacement};
        // Checks both directions: with a count of 1, Bore must have changed and the other three
        // must still hold the marker.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(*variables[i] != marker, i < row.variablesWritten) << "variable " << i;
        EXPECT_EQ(state.ShownDisplacement, marker);
    }
}

TEST_F(DisplacementTest, NextComputationAfterAFailureIsNormal) {
    EXPECT_THROW(calculate("1.09e10", "1", "1"), EInvalidOp);
    // Only the environment is reset; what the failed run left in the state stays there and must
    // not affect the next result.
    environment.reset();
    EXPECT_EQ(calculate("58", "65", "2"), "343.47");
}

TEST_F(DisplacementTest, ConversionRunsWithEveryExceptionSilent) {
    // With nothing masked, an exception that escaped from the conversion would surface as a
    // failure of its own. The entries lie outside the range at both ends: 1e4933 is above the
    // maximum of about 1.19e4932, and 1e-4999 is below the smallest denormal, about 3.6e-4951.
    environment.setMasks({});  // every exception unmasked
    // The conversion overflows inside, and underflows: neither becomes a floating-point failure.
    EXPECT_THROW(calculate("1e4933", "65", "2"), EConvertError);
    EXPECT_FALSE(environment.status().any());
    EXPECT_EQ(calculate("1e-4999", "65", "2"), "0");  // a bore of exactly zero
    EXPECT_FALSE(environment.status().any());
}

TEST_F(DisplacementTest, LargestBoreThatStillGivesAResult) {
    // The two bores lie on either side of the point where the displacement in hundredths passes
    // 2^63, about 9.2234e18: 9.5e8 gives 9.2147e18 and 9.51e8 gives 9.2341e18.
    EXPECT_EQ(calculate("9.5e8", "65", "2"), "9.21468395206056E16");
    EXPECT_THROW(calculate("9.51e8", "65", "2"), EInvalidOp);
}

}  // namespace
}  // namespace kalvadur
