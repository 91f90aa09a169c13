// SPDX-License-Identifier: MIT
// Extended against the host's x87 unit, bit for bit and flag for flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/extended/extended.h"
#include "tests/support/extended_format.h"
#include "tests/support/operand_generator.h"
#include "tests/support/x87_reference.h"

namespace kalvadur {
namespace {

using testing::OperandGenerator;
using testing::X87Operation;

#ifndef KALVADUR_SWEEP_CASES
constexpr long long sweepCases = 1'000'000;
#else
constexpr long long sweepCases = KALVADUR_SWEEP_CASES;
#endif

class ExtendedVersusX87 : public ::testing::TestWithParam<X87Operation> {
protected:
    void SetUp() override {
        if (!testing::hasX87()) GTEST_SKIP() << "the host has no x87 80-bit long double";
    }
};

Extended apply(X87Operation operation, Extended a, Extended b, FloatExceptions& raised) {
    switch (operation) {
        case X87Operation::add: return fp::add(a, b, raised);
        case X87Operation::subtract: return fp::subtract(a, b, raised);
        case X87Operation::multiply: return fp::multiply(a, b, raised);
        case X87Operation::divide: return fp::divide(a, b, raised);
    }
    return {};
}

TEST_P(ExtendedVersusX87, SeededSweep) {
    OperandGenerator generator(0x6B616C7661647572 + static_cast<std::uint64_t>(GetParam()));
    int failures = 0;
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        const auto [a, b] = generator.pair();
        FloatExceptions raised;
        const Extended ours = apply(GetParam(), a, b, raised);
        const auto hardware = testing::x87Apply(GetParam(), a, b);
        if (ours != hardware.value || raised != hardware.raised) {
            ++failures;
            ADD_FAILURE() << "case " << i << ": " << testing::hex(a) << " , " << testing::hex(b) << "\n  ours " << testing::hex(ours)
                          << " flags " << int(raised.bits()) << "\n  x87  " << testing::hex(hardware.value) << " flags "
                          << int(hardware.raised.bits());
        }
    }
}

std::string operationName(const ::testing::TestParamInfo<X87Operation>& info) {
    switch (info.param) {
        case X87Operation::add: return "Add";
        case X87Operation::subtract: return "Subtract";
        case X87Operation::multiply: return "Multiply";
        case X87Operation::divide: return "Divide";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Operations, ExtendedVersusX87,
                         ::testing::Values(X87Operation::add, X87Operation::subtract, X87Operation::multiply, X87Operation::divide),
                         operationName);

class IntegerConversionVersusX87 : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing::hasX87()) GTEST_SKIP() << "the host has no x87 80-bit long double";
    }
};

TEST_F(IntegerConversionVersusX87, ToInt64SeededSweep) {
    OperandGenerator generator(0x746F696E74363400);
    int failures = 0;
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        const Extended a = (i % 4 == 0) ? generator.operand() : generator.nearInteger();
        FloatExceptions raised;
        const std::int64_t ours = fp::toInt64(a, raised);
        const auto hardware = testing::x87ToInt64(a);
        if (ours != hardware.value || raised != hardware.raised) {
            ++failures;
            ADD_FAILURE() << "case " << i << ": " << testing::hex(a) << "\n  ours " << ours << " flags " << int(raised.bits())
                          << "\n  x87  " << hardware.value << " flags " << int(hardware.raised.bits());
        }
    }
}

TEST_F(IntegerConversionVersusX87, FromInt64SeededSweep) {
    OperandGenerator generator(0x66726F6D696E7400);
    int failures = 0;
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        const auto value = static_cast<std::int64_t>((generator.bits() >> 1) >> (generator.bits() % 63));  // never -2^63
        const auto hardware = testing::x87FromInt64(i % 2 == 0 ? value : -value);
        const Extended ours = fp::fromInt64(i % 2 == 0 ? value : -value);
        if (ours != hardware.value || hardware.raised.any()) {
            ++failures;
            ADD_FAILURE() << "value " << value << ": ours " << testing::hex(ours) << " x87 " << testing::hex(hardware.value);
        }
    }
}

TEST_F(IntegerConversionVersusX87, CompareSeededSweep) {
    OperandGenerator generator(0x636F6D7061726500);
    int failures = 0;
    for (long long i = 0; i < sweepCases && failures < 10; ++i) {
        const auto [a, b] = generator.pair();
        if (a.isNaN() || b.isNaN()) continue;
        FloatExceptions raised;
        const auto ours = fp::compare(a, b, raised);
        const long double x = testing::toLongDouble(a), y = testing::toLongDouble(b);
        const auto hardware = x < y ? std::partial_ordering::less : x > y ? std::partial_ordering::greater : std::partial_ordering::equivalent;
        if (ours != hardware) {
            ++failures;
            ADD_FAILURE() << testing::hex(a) << " <=> " << testing::hex(b);
        }
    }
}

}  // namespace
}  // namespace kalvadur
