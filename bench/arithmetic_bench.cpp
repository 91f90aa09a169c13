// SPDX-License-Identifier: MIT
// Extended multiply, divide and add in software against the same operation
// on the hardware long double, over the same operands; and the division by
// an unnormal against an ordinary one.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

#include "bench_values.h"
#include "kalvadur/core/extended/extended.h"

namespace {

using kalvadur::Extended;
using kalvadur::FloatExceptions;
namespace fp = kalvadur::fp;

constexpr std::size_t operandCount = 1024;  // a power of two: the index wraps with a mask
constexpr std::size_t indexMask = operandCount - 1;

// Normal operands of both signs within a few hundred binades of 1: the range
// a computation lives in, and one where the hardware takes no slow path for
// denormals either. Some cancel and carry in sums, as real entries do.
struct Operands {
    std::array<Extended, operandCount> left{}, right{};
    // The right operands with the integer bit cleared and the significand
    // shifted down: unnormals, which the division refuses.
    std::array<Extended, operandCount> unnormalRight{};
    std::array<long double, operandCount> hardwareLeft{}, hardwareRight{};

    Operands() {
        std::mt19937_64 random(20240611);
        auto draw = [&random] {
            const bool negative = (random() & 1) != 0;
            const auto exponent = static_cast<std::uint16_t>(Extended::exponentBias - 300 + random() % 600);
            return Extended::fromParts(negative, exponent, random() | Extended::integerBit);
        };
        for (std::size_t i = 0; i < operandCount; ++i) {
            left[i] = draw();
            right[i] = i % 4 == 0
                           ? fp::negate(Extended{left[i].significand ^ (random() & 0xFFFF), left[i].signExponent})
                           : draw();
            const std::uint64_t shift = 1 + random() % 63;
            unnormalRight[i] = Extended{right[i].significand >> shift, right[i].signExponent};
            hardwareLeft[i] = kalvadur::bench::toLongDouble(left[i]);
            hardwareRight[i] = kalvadur::bench::toLongDouble(right[i]);
        }
    }
};

const Operands& operands() {
    static const Operands instance;
    return instance;
}

using OperandArray = std::array<Extended, operandCount>;

template <Extended (*operation)(Extended, Extended, FloatExceptions&), OperandArray Operands::*right = &Operands::right>
void software(benchmark::State& state) {
    const Operands& o = operands();
    const OperandArray& rightOperands = o.*right;
    FloatExceptions raised;
    std::size_t i = 0;
    for (auto _ : state) {
        Extended result = operation(o.left[i], rightOperands[i], raised);
        benchmark::DoNotOptimize(result);
        i = (i + 1) & indexMask;
    }
    benchmark::DoNotOptimize(raised);
}

enum class HardwareOperation { add, multiply, divide };

template <HardwareOperation operation>
void hardware(benchmark::State& state) {
    const Operands& o = operands();
    const long double* left = o.hardwareLeft.data();
    const long double* right = o.hardwareRight.data();
    // The compiler must not assume it knows the operands.
    benchmark::DoNotOptimize(left);
    benchmark::DoNotOptimize(right);
    std::size_t i = 0;
    for (auto _ : state) {
        long double result;
        if constexpr (operation == HardwareOperation::add) result = left[i] + right[i];
        if constexpr (operation == HardwareOperation::multiply) result = left[i] * right[i];
        if constexpr (operation == HardwareOperation::divide) result = left[i] / right[i];
        benchmark::DoNotOptimize(result);
        i = (i + 1) & indexMask;
    }
}

}  // namespace

BENCHMARK(software<fp::multiply>)->Name("Multiply/ours");
BENCHMARK(hardware<HardwareOperation::multiply>)->Name("Multiply/long_double");
BENCHMARK(software<fp::divide>)->Name("Divide/ours");
BENCHMARK(hardware<HardwareOperation::divide>)->Name("Divide/long_double");
BENCHMARK(software<fp::add>)->Name("Add/ours");
BENCHMARK(hardware<HardwareOperation::add>)->Name("Add/long_double");
// A divisor in a format no operation produces takes no slow path.
BENCHMARK(software<fp::divide, &Operands::unnormalRight>)->Name("DivideByUnnormal/ours");
BENCHMARK(software<fp::divide>)->Name("DivideByUnnormal/ordinary_divide");
