// SPDX-License-Identifier: MIT
// Number to text: extendedToText against snprintf("%.15Lg") on the same
// values, both giving 15 significant digits.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_values.h"
#include "kalvadur/core/conversion/extended_to_text.h"
#include "kalvadur/core/conversion/text_to_extended.h"

namespace {

using kalvadur::Extended;

void ours(benchmark::State& state, Extended value) {
    for (auto _ : state) {
        // The compiler must take the value as possibly changed on each pass; otherwise it could
        // convert once and reuse the text.
        benchmark::DoNotOptimize(value);
        std::string text = kalvadur::extendedToText(value, U'.');
        benchmark::DoNotOptimize(text);
    }
}

void snprintf15(benchmark::State& state, long double value) {
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(buffer);
    }
}

// The initializer runs before main, so the benchmarks are registered by the time main runs them;
// the flag itself carries no information.
const bool registered = [] {
    for (std::string_view entry : kalvadur::bench::typicalEntries) {
        const Extended value = kalvadur::textToExtended(entry, U'.');
        // Both names share everything up to the last slash, as in "NumberToText/58/", which is how
        // PeerReporter pairs them. The entry is parsed once, outside the timing, and both sides
        // get that value.
        const std::string name = "NumberToText/" + std::string(entry);
        benchmark::RegisterBenchmark((name + "/ours").c_str(), ours, value);
        benchmark::RegisterBenchmark((name + "/snprintf").c_str(), snprintf15, kalvadur::bench::toLongDouble(value));
    }
    return true;
}();

}  // namespace
