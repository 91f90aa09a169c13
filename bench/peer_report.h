// SPDX-License-Identifier: MIT
#pragma once
// The console table of Google Benchmark, followed by each "…/ours"
// benchmark set against its peers of the same prefix ("…/strtold",
// "…/long_double", …): the ratio of the times and whether it meets its goal.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kalvadur::bench {

class PeerReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        std::string name;
        std::int64_t order;  // registration order, whatever order the runs came in
        double seconds;      // per iteration; the median when repeated
    };
    std::vector<Figure> figures_;
};

}  // namespace kalvadur::bench
