// SPDX-License-Identifier: MIT
// Text to number: parseExtended against the C library's strtold on the
// entries a user types.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench_values.h"
#include "kalvadur/core/conversion/text_to_extended.h"

namespace {

void ours(benchmark::State& state, std::string text) {
    for (auto _ : state) {
        // A rejected text would come back as an empty optional, so no exception handling enters
        // the timing.
        auto value = kalvadur::parseExtended(text, U'.');
        benchmark::DoNotOptimize(value);
    }
}

void strtold(benchmark::State& state, std::string text) {
    for (auto _ : state) {
        const char* begin = text.c_str();
        // Hiding the pointer from the compiler forces strtold to be called afresh on each pass.
        benchmark::DoNotOptimize(begin);
        char* end = nullptr;
        long double value = std::strtold(begin, &end);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(end);
    }
}

// Registration happens during static initialization, before main runs the benchmarks.
const bool registered = [] {
    for (std::string_view entry : kalvadur::bench::typicalEntries) {
        const std::string name = "TextToNumber/" + std::string(entry);
        // Each benchmark gets its own string: a string_view promises no terminating zero, which
        // strtold needs.
        benchmark::RegisterBenchmark((name + "/ours").c_str(), ours, std::string(entry));
        benchmark::RegisterBenchmark((name + "/strtold").c_str(), strtold, std::string(entry));
    }
    return true;
}();

}  // namespace
