// SPDX-License-Identifier: MIT
// Entries of ten million characters: the conversion reads every character,
// so its time grows with the length; it must take no longer than strtold on
// the same text (leading zeros and the digits after an overflow are skipped
// eight at a time).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "kalvadur/core/conversion/text_to_extended.h"
#include "kalvadur/core/extended/extended.h"
#include "kalvadur/core/failures/exceptions.h"

namespace {

using kalvadur::Extended;

constexpr std::size_t entryLength = 10'000'000;

std::string digitRun(std::size_t length) {
    std::string digits;
    digits.reserve(length);
    while (digits.size() < length) digits += static_cast<char>('1' + digits.size() % 9);
    return digits;
}

struct LongEntry {
    std::string text;
    std::optional<Extended> expected;  // nothing: rejected
};

// Leading zeros cost nothing in value, so 58 comes out exactly; a run of
// non-zero digits, before or after the separator, overflows the accumulator
// and is rejected.
LongEntry leadingZeros() { return {std::string(entryLength - 2, '0') + "58", kalvadur::fp::fromInt64(58)}; }
LongEntry digitsBeforeSeparator() { return {digitRun(entryLength), std::nullopt}; }
LongEntry digitsAfterSeparator() { return {"0." + digitRun(entryLength - 2), std::nullopt}; }

// The whole conversion as the computation runs it, building the failure
// (whose message quotes all ten million characters) when it is rejected.
void ours(benchmark::State& state, LongEntry (*make)()) {
    const LongEntry entry = make();
    for (auto _ : state) {
        std::optional<Extended> value;
        try {
            value = kalvadur::textToExtended(entry.text, U'.');
        } catch (const kalvadur::EConvertError& failure) {
            benchmark::DoNotOptimize(failure.message().data());
        }
        if (value != entry.expected) {
            state.SkipWithError("the conversion gave another outcome than expected");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entry.text.size()));
}

void strtold(benchmark::State& state, LongEntry (*make)()) {
    const LongEntry entry = make();
    for (auto _ : state) {
        char* end = nullptr;
        long double value = std::strtold(entry.text.c_str(), &end);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(end);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entry.text.size()));
}

const bool registered = [] {
    const std::pair<const char*, LongEntry (*)()> entries[] = {
        {"LeadingZeros", leadingZeros}, {"DigitRun", digitsBeforeSeparator}, {"Fraction", digitsAfterSeparator}};
    for (const auto& [shortName, make] : entries) {
        const std::string name = std::string("LongEntry/") + shortName;
        benchmark::RegisterBenchmark((name + "/ours").c_str(), ours, make)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/strtold").c_str(), strtold, make)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
