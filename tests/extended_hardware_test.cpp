// SPDX-License-Identifier: MIT
// Extended against the host's x87 unit, bit for bit and flag for flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kalvadur/core/extended/extended.h"
#include "tests/support/extended_format.h"
#include "tests/support/operand_generator.h"
#include "tests/support/x87_reference.h"

namespace kalvadur {
namespace {

using testing::OperandGenerator;
using testing::Operation;

#ifndef KALVADUR_SWEEP_CASES
// Cases per sweep, unless the build defines KALVADUR_SWEEP_CASES to run more or fewer.
constexpr long long sweepCases = 1'000'000;
#else
constexpr long long sweepCases = KALVADUR_SWEEP_CASES;
#endif

class ExtendedVersusX87 : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the x87 helpers are not reached on
        // a host without the unit.
        if (!testing::hasX87()) GTEST_SKIP() << "no x87 unit here, or only an emulator's";
    }
};

TEST_P(ExtendedVersusX87, SeededSweep) {
    // The seed is fixed, so a case number from a failure report can be found again; adding the
    // parameter gives each operation a seed of its own.
    OperandGenerator generator(0x6B616C7661647572 + static_cast<std::uint64_t>(GetParam()));
    int failures = 0;
    // Ten mismatches end the sweep, so that a systematic error does not print a report for each of
    // its many cases.
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        const auto [a, b] = generator.pair();
        // Declared inside the loop so that flags start empty for each case; otherwise a flag from
        // an earlier case would look like a mismatch.
        FloatExceptions raised;
        const Extended ours = testing::apply(GetParam(), a, b, raised);
        const auto hardware = testing::x87Apply(GetParam(), a, b);
        if (ours != hardware.value || raised != hardware.raised) {
            ++failures;
            ADD_FAILURE() << "case " << i << ": " << testing::hex(a) << " , " << testing::hex(b) << "\n  ours "
                          << testing::hex(ours) << " flags " << int(raised.bits()) << "\n  x87  "
                          << testing::hex(hardware.value) << " flags " << int(hardware.raised.bits());
        }
    }
}

// Supplies the last part of the test's name, so the result must be unique and hold only characters
// GoogleTest accepts there.
std::string operationName(const ::testing::TestParamInfo<Operation>& info) {
    std::string name(testing::operationName(info.param));
    // Shifts an ASCII lower-case letter to upper case, as from add to Add; the name must not be
    // empty and must begin with such a letter.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Operations, ExtendedVersusX87, ::testing::ValuesIn(testing::allOperations), operationName);

// A plain fixture with the same skip, because these tests are not repeated for each operation.
class IntegerConversionVersusX87 : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing::hasX87()) GTEST_SKIP() << "no x87 unit here, or only an emulator's";
    }
};

TEST_F(IntegerConversionVersusX87, ToInt64SeededSweep) {
    OperandGenerator generator(0x746F696E74363400);
    int failures = 0;
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        // Cases 0, 4, 8 and so on take a general operand, and the other three in four take one
        // from nearInteger().
        const Extended a = (i % 4 == 0) ? generator.operand() : generator.nearInteger();
        FloatExceptions raised;
        const std::int64_t ours = fp::toInt64(a, raised);
        const auto hardware = testing::x87ToInt64(a);
        if (ours != hardware.value || raised != hardware.raised) {
            ++failures;
            ADD_FAILURE() << "case " << i << ": " << testing::hex(a) << "\n  ours " << ours << " flags "
                          << int(raised.bits()) << "\n  x87  " << hardware.value << " flags "
                          << int(hardware.raised.bits());
        }
    }
}

TEST_F(IntegerConversionVersusX87, FromInt64SeededSweep) {
    OperandGenerator generator(0x66726F6D696E7400);
    int failures = 0;
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        const std::uint64_t bits = generator.bits();
        const std::uint64_t shift = generator.bits() % 63;
        // The first shift clears the top bit, which keeps the value from 0 to 2^63 - 1, so its
        // negation below cannot overflow. The second, by 0 to 62 places, spreads the magnitudes: a
        // shift of 62 leaves just 0 or 1.
        const auto value = static_cast<std::int64_t>((bits >> 1) >> shift);  // never -2^63
        const auto hardware = testing::x87FromInt64(i % 2 == 0 ? value : -value);
        const Extended ours = fp::fromInt64(i % 2 == 0 ? value : -value);
        // fromInt64 reports no flags, since a 64-bit significand holds each of these integers
        // exactly; the hardware must therefore raise none either.
        if (ours != hardware.value || hardware.raised.any()) {
            ++failures;
            ADD_FAILURE() << "value " << value << ": ours " << testing::hex(ours) << " x87 "
                          << testing::hex(hardware.value);
        }
    }
}

TEST_F(IntegerConversionVersusX87, CompareSeededSweep) {
    OperandGenerator generator(0x636F6D7061726500);
    int failures = 0;
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        const auto [a, b] = generator.pair();
        FloatExceptions raised;
        const auto ours = fp::compare(a, b, raised);
        const auto hardware = testing::x87Compare(a, b);
        // Two unordered results compare equal as partial orderings, so agreement on a NaN is no
        // mismatch; the flags must agree as well.
        if (ours != hardware.value || raised != hardware.raised) {
            ++failures;
            ADD_FAILURE() << "case " << i << ": " << testing::hex(a) << " <=> " << testing::hex(b) << " flags ours "
                          << int(raised.bits()) << " x87 " << int(hardware.raised.bits());
        }
    }
}

}  // namespace
}  // namespace kalvadur
