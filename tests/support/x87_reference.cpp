// SPDX-License-Identifier: MIT
#include "tests/support/x87_reference.h"

#include "tests/support/extended_format.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace kalvadur::testing {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace {

Extended fromHardware(long double x) {
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(long double)>>(x);
    Extended a;
    std::memcpy(&a.significand, bytes.data(), 8);
    std::memcpy(&a.signExponent, bytes.data() + 8, 2);
    return a;
}

void clearStatus() { asm volatile("fnclex" ::: "memory"); }

FloatExceptions readStatus() {
    std::uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status)::"memory");
    return FloatExceptions::fromBits(static_cast<std::uint8_t>(status & 0x3F));
}

}  // namespace

bool hasX87() { return std::numeric_limits<long double>::digits == 64; }

X87Result x87Apply(X87Operation operation, Extended a, Extended b) {
    volatile long double x = toLongDouble(a), y = toLongDouble(b);
    volatile long double z = 0;
    clearStatus();
    switch (operation) {
        case X87Operation::add: z = x + y; break;
        case X87Operation::subtract: z = x - y; break;
        case X87Operation::multiply: z = x * y; break;
        case X87Operation::divide: z = x / y; break;
    }
    const FloatExceptions raised = readStatus();
    return {fromHardware(z), raised};
}

X87IntResult x87ToInt64(Extended a) {
    const long double x = toLongDouble(a);
    std::int64_t result = 0;
    clearStatus();
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st", "memory");
    const FloatExceptions raised = readStatus();
    return {result, raised};
}

X87Result x87FromInt64(std::int64_t value) {
    volatile std::int64_t v = value;
    clearStatus();
    volatile long double z = static_cast<long double>(v);
    const FloatExceptions raised = readStatus();
    return {fromHardware(z), raised};
}

#else

bool hasX87() { return false; }
X87Result x87Apply(X87Operation, Extended, Extended) { throw std::logic_error("no x87 unit"); }
X87IntResult x87ToInt64(Extended) { throw std::logic_error("no x87 unit"); }
X87Result x87FromInt64(std::int64_t) { throw std::logic_error("no x87 unit"); }

#endif

}  // namespace kalvadur::testing
