// SPDX-License-Identifier: MIT
// The whole computation behind "OK" for the start-up entries, against the
// same formula on the hardware long double with strtold and snprintf.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "kalvadur/core/displacement.h"
#include "kalvadur/core/extended/float_environment.h"

namespace {

// The environment and the variables are built once before the loop, so their set-up stays out of
// the timing and each pass runs on the same two objects.
void ours(benchmark::State& state) {
    kalvadur::FloatEnvironment environment;
    kalvadur::DisplacementState variables;
    for (auto _ : state) {
        std::string text = kalvadur::calculateDisplacement("58", "65", "2", U'.', environment, variables);
        benchmark::DoNotOptimize(text);
    }
    // This check sits after the timed loop, so it costs nothing in the figures; on a mismatch the
    // run is marked as failed, and PeerReporter leaves it out of the ratios.
    if (kalvadur::calculateDisplacement("58", "65", "2", U'.', environment, variables) != "343.47")
        state.SkipWithError("wrong result");
}

void hardware(benchmark::State& state) {
    const char* entries[] = {"58", "65", "2"};
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(entries);
        const long double bore = std::strtold(entries[0], nullptr);
        const long double stroke = std::strtold(entries[1], nullptr);
        const long double cylinders = std::strtold(entries[2], nullptr);
        // For 58, 65 and 2: 58 × 58 / 4 = 841, times pi, 65 and 2 gives about 343470.32, and the
        // division by 1000 leaves 343.47032.
        const long double displacement =
            bore * bore / 4 * std::numbers::pi_v<long double> * stroke * cylinders / 100 / 10;
        // Two decimals are kept by rounding to a whole number of hundredths: 34347.03 becomes
        // 34347, then 343.47.
        const long double shown = static_cast<long double>(std::llrint(displacement * 100)) / 100;
        const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", shown);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(buffer);
    }
}

}  // namespace

BENCHMARK(ours)->Name("Displacement/ours");
BENCHMARK(hardware)->Name("Displacement/long_double");
