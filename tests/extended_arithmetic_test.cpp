// SPDX-License-Identifier: MIT
// Hand-picked Extended operations with their exact results and flags, for
// every host (the x87 comparison covers far more where it can run).
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <span>
#include <string>

#include "kalvadur/core/extended/extended.h"
#include "tests/support/extended_format.h"
#include "tests/support/operations.h"

namespace kalvadur {
namespace {

using testing::fromHex;
using testing::hex;

using Op = testing::Operation;

struct Row {
    Op op;
    const char* a;
    const char* b;
    const char* result;
    std::uint8_t flags;  // x87 order: invalid 01, denormal 02, zero divide 04, overflow 08, underflow 10, inexact 20
};

void expectRows(std::span<const Row> rows) {
    for (const Row& row : rows) {
        FloatExceptions raised;
        const std::string trace = std::string(row.a) + " " + std::string(testing::operationName(row.op)) + " " + row.b;
        EXPECT_EQ(hex(testing::apply(row.op, fromHex(row.a), fromHex(row.b), raised)), row.result) << trace;
        EXPECT_EQ(raised.bits(), row.flags) << trace;
    }
}

TEST(ExtendedArithmetic, RoundingUnderflowAndOverflow) {
    constexpr Row rows[] = {
        {Op::add, "3FFF:8000000000000000", "3FBF:8000000000000000", "3FFF:8000000000000000",
         0x20},  // 1 + 2^-64: tie, to even
        {Op::add, "3FFF:8000000000000001", "3FBF:8000000000000000", "3FFF:8000000000000002",
         0x20},  // tie, to even (up)
        {Op::add, "3FFF:FFFFFFFFFFFFFFFF", "3FBF:8000000000000000", "4000:8000000000000000",
         0x20},  // carry out of the significand
        {Op::subtract, "3FFF:8000000000000000", "3FBE:C000000000000000", "3FFE:FFFFFFFFFFFFFFFF",
         0x20},  // borrow below the integer bit
        {Op::subtract, "4042:8000000000000000", "4001:FFFFE00000000000", "4041:FFFFFFFFFFFFFFFF",
         0x20},  // exponents 65 apart
        {Op::subtract, "3FFF:8000000000000000", "3FFF:8000000000000000", "0000:0000000000000000",
         0x00},                                                                                      // exact zero is +0
        {Op::add, "8000:0000000000000000", "8000:0000000000000000", "8000:0000000000000000", 0x00},  // -0 + -0
        {Op::add, "0000:4000000000000000", "0000:4000000000000000", "0001:8000000000000000",
         0x02},  // denormals summing to the smallest normal
        {Op::add, "7FFE:FFFFFFFFFFFFFFFF", "7FBE:8000000000000000", "7FFF:8000000000000000",
         0x28},  // overflow on rounding
        {Op::add, "7FFF:8000000000000000", "FFFF:8000000000000000", "FFFF:C000000000000000", 0x01},  // inf - inf
        {Op::multiply, "0001:8000000000000000", "3FFE:8000000000000000", "0000:4000000000000000",
         0x00},  // gradual underflow, exact
        {Op::multiply, "0001:8000000000000001", "3FFE:8000000000000000", "0000:4000000000000000",
         0x30},  // underflow with a tie
        {Op::multiply, "0001:FFFFFFFFFFFFFFFF", "3FFE:FFFFFFFFFFFFFFFF", "0001:FFFFFFFFFFFFFFFE",
         0x20},  // just inside the normal range
        {Op::multiply, "0000:0000000000000001", "3FFE:8000000000000000", "0000:0000000000000000",
         0x32},  // half the smallest denormal: tie, to even zero
        {Op::multiply, "0000:0000000000000001", "3FFE:C000000000000000", "0000:0000000000000001",
         0x32},  // 3/4 of it: up
        {Op::multiply, "7FFE:8000000000000000", "4000:8000000000000000", "7FFF:8000000000000000", 0x28},  // overflow
        {Op::multiply, "0000:0000000000000000", "7FFF:8000000000000000", "FFFF:C000000000000000", 0x01},  // 0 * inf
        {Op::multiply, "4004:E800000000000000", "4004:E800000000000000", "400A:D240000000000000", 0x00},  // 58 * 58
        {Op::divide, "3FFF:8000000000000000", "4000:C000000000000000", "3FFD:AAAAAAAAAAAAAAAB", 0x20},    // 1 / 3
        {Op::divide, "4000:C000000000000000", "0000:0000000000000000", "7FFF:8000000000000000", 0x04},    // 3 / 0
        {Op::divide, "0000:0000000000000000", "0000:0000000000000000", "FFFF:C000000000000000", 0x01},    // 0 / 0
        {Op::divide, "0001:8000000000000000", "4040:8000000000000000", "0000:0000000000000000",
         0x30},  // below half the smallest denormal: to zero
        {Op::divide, "7FFE:8000000000000000", "3FFD:8000000000000000", "7FFF:8000000000000000", 0x28},  // overflow
        {Op::divide, "3FFF:FFFFFFFFFFFFFFFF", "3FFF:FFFFFFFFFFFFFFFE", "3FFF:8000000000000001", 0x20},  // just above 1
    };
    expectRows(rows);
}

// Patterns no operation produces. A pseudo-denormal is worth as much as with
// exponent 1 and counts as a denormal; an unnormal, a pseudo-infinity or a
// pseudo-NaN makes the operation invalid, ahead of any NaN operand. The
// divisions here once overflowed the 128-by-64 division or ran its portable
// loop for a second.
TEST(ExtendedArithmetic, EncodingsNoOperationProduces) {
    constexpr Row rows[] = {
        {Op::divide, "3FFF:8000000000000000", "3FFF:0000000000000001", "FFFF:C000000000000000",
         0x01},  // by an unnormal
        {Op::divide, "3FFF:8000000000000000", "3FFF:00000004808309F9", "FFFF:C000000000000000", 0x01},
        {Op::divide, "3FFF:0000000000000000", "3FFF:8000000000000000", "FFFF:C000000000000000",
         0x01},  // an unnormal zero
        {Op::multiply, "0000:0000000000000000", "3FFF:4000000000000000", "FFFF:C000000000000000", 0x01},
        {Op::add, "7FFF:C000000000000001", "3FFF:4000000000000000", "FFFF:C000000000000000",
         0x01},  // before a quiet NaN
        {Op::add, "7FFF:0000000000000000", "3FFF:8000000000000000", "FFFF:C000000000000000", 0x01},  // pseudo-infinity
        {Op::subtract, "3FFF:8000000000000000", "FFFF:4000000000000000", "FFFF:C000000000000000", 0x01},  // pseudo-NaN
        {Op::add, "0000:8000000000000000", "3FFF:8000000000000000", "3FFF:8000000000000000", 0x22},  // pseudo-denormal
        {Op::add, "0000:0000000000000000", "0000:C000000000000000", "0001:C000000000000000",
         0x02},  // written as a normal
        {Op::add, "0000:8000000000000000", "0000:8000000000000000", "0002:8000000000000000", 0x02},
        {Op::add, "0000:8000000000000000", "0000:0000000000000001", "0001:8000000000000001", 0x02},
        {Op::multiply, "0000:8000000000000000", "3FFF:8000000000000000", "0001:8000000000000000", 0x02},
        {Op::divide, "0000:0000000000000001", "0000:C000000000000000", "3FBF:AAAAAAAAAAAAAAAB", 0x22},
        {Op::divide, "0000:8000000000000000", "0000:0000000000000000", "7FFF:8000000000000000", 0x04},
        {Op::divide, "7FFF:C000000000000001", "0000:8000000000000000", "7FFF:C000000000000001",
         0x00},  // a NaN wins over it
    };
    expectRows(rows);
}

TEST(ExtendedArithmetic, ToInt64TiesToEvenAndRange) {
    constexpr struct {
        const char* value;
        std::int64_t result;
        std::uint8_t flags;
    } rows[] = {
        {"3FFE:8000000000000000", 0, 0x20},         {"3FFF:C000000000000000", 2, 0x20},
        {"4000:A000000000000000", 2, 0x20},         {"BFFE:8000000000000000", 0, 0x20},
        {"C000:A000000000000000", -2, 0x20},        {"403D:FFFFFFFFFFFFFFFF", INT64_MIN, 0x01},
        {"403E:8000000000000000", INT64_MIN, 0x01}, {"C03E:8000000000000000", INT64_MIN, 0x00},
        {"C03E:8000000000000001", INT64_MIN, 0x01}, {"3FFD:FFFFFFFFFFFFFFFF", 0, 0x20},
        {"0000:0000000000000001", 0, 0x20},         {"0000:8000000000000000", 0, 0x20},          // pseudo-denormal
        {"3FFF:4000000000000000", INT64_MIN, 0x01},                                              // unnormal
        {"403C:0000000000000001", INT64_MIN, 0x01}, {"7FFF:0000000000000000", INT64_MIN, 0x01},  // pseudo-infinity
    };
    for (const auto& row : rows) {
        FloatExceptions raised;
        EXPECT_EQ(fp::toInt64(fromHex(row.value), raised), row.result) << row.value;
        EXPECT_EQ(raised.bits(), row.flags) << row.value;
    }
}

TEST(ExtendedArithmetic, FromInt64IsExact) {
    EXPECT_EQ(hex(fp::fromInt64(0)), "0000:0000000000000000");
    EXPECT_EQ(hex(fp::fromInt64(1)), "3FFF:8000000000000000");
    EXPECT_EQ(hex(fp::fromInt64(-34347)), "C00E:862B000000000000");
    EXPECT_EQ(hex(fp::fromInt64(INT64_MAX)), "403D:FFFFFFFFFFFFFFFE");
    EXPECT_EQ(hex(fp::fromInt64(INT64_MIN)), "C03E:8000000000000000");
}

TEST(ExtendedArithmetic, CompareOrdersSignsAndZeros) {
    FloatExceptions raised;
    EXPECT_EQ(fp::compare(fromHex("8000:0000000000000000"), fromHex("0000:0000000000000000"), raised),
              std::partial_ordering::equivalent);
    EXPECT_EQ(fp::compare(fromHex("BFFF:8000000000000000"), fromHex("0000:0000000000000001"), raised),
              std::partial_ordering::less);
    EXPECT_EQ(fp::compare(fromHex("BFFF:8000000000000000"), fromHex("C000:8000000000000000"), raised),
              std::partial_ordering::greater);
    EXPECT_FALSE(raised.has(FloatException::invalid));
    EXPECT_EQ(fp::compare(Extended::defaultNaN(), fromHex("3FFF:8000000000000000"), raised),
              std::partial_ordering::unordered);
}

TEST(ExtendedArithmetic, CompareReadsPseudoDenormalsAndRefusesUnsupported) {
    const struct {
        const char* a;
        const char* b;
        std::partial_ordering order;
        std::uint8_t flags;
    } rows[] = {
        {"0000:8000000000000000", "0001:8000000000000000", std::partial_ordering::equivalent, 0x02},
        {"0000:C000000000000000", "0001:8000000000000000", std::partial_ordering::greater, 0x02},
        {"8000:8000000000000000", "0000:0000000000000000", std::partial_ordering::less, 0x02},
        {"3FFF:4000000000000000", "3FFF:4000000000000000", std::partial_ordering::unordered, 0x01},  // unnormals
        {"7FFF:0000000000000000", "7FFF:8000000000000000", std::partial_ordering::unordered, 0x01},  // pseudo-infinity
        {"7FFF:C000000000000000", "3FFF:8000000000000000", std::partial_ordering::unordered,
         0x00},  // a quiet NaN is silent
    };
    for (const auto& row : rows) {
        FloatExceptions raised;
        EXPECT_EQ(fp::compare(fromHex(row.a), fromHex(row.b), raised), row.order) << row.a << " <=> " << row.b;
        EXPECT_EQ(raised.bits(), row.flags) << row.a << " <=> " << row.b;
    }
}

}  // namespace
}  // namespace kalvadur
