// SPDX-License-Identifier: MIT
// Runs the benchmarks with the usual flags and ends with the table of ratios
// to the peers.

#include <benchmark/benchmark.h>

#include "peer_report.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kalvadur::bench::PeerReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
