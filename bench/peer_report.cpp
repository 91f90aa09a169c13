// SPDX-License-Identifier: MIT
#include "peer_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string_view>

namespace kalvadur::bench {

namespace {

// What each group of benchmarks is held to: a ratio to its peer.
struct Goal {
    std::string_view prefix;
    // Our time divided by the peer's may be at most this; 0.5 means half the peer's time.
    double maxRatio;
    std::string_view text;
};

// The slash that ends each prefix keeps "Divide/" from matching "DivideByUnnormal/...", so the
// order of the entries does not matter.
constexpr Goal goals[] = {
    {"TextToNumber/", 1.0, "at least as fast"},
    {"NumberToText/", 0.5, "at most half the time"},
    {"Multiply/", 5.0, "within 5x"},
    {"Add/", 5.0, "within 5x"},
    {"Divide/", 3.0, "within 3x"},
    {"DivideByUnnormal/", 2.0, "at most 2x an ordinary divide"},
    {"LongEntry/", 1.0, "at most as long as strtold"},
};

// Null means that the group has no goal, as with "Displacement/ours"; its ratio is still printed,
// with "-" as the verdict.
const Goal* goalFor(std::string_view name) {
    for (const Goal& goal : goals)
        if (name.starts_with(goal.prefix)) return &goal;
    return nullptr;
}

// "LongEntry/DigitRun/ours" gives "LongEntry/DigitRun/". Without a slash, npos + 1 wraps to 0 and
// the group is empty. The result views the caller's characters, so the name must outlive it.
std::string_view groupOf(std::string_view name) { return name.substr(0, name.rfind('/') + 1); }

std::string humanTime(double seconds) {
    char buffer[32];
    if (seconds >= 1e-3)
        std::snprintf(buffer, sizeof buffer, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(buffer, sizeof buffer, "%.1f us", seconds * 1e6);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f ns", seconds * 1e9);
    return buffer;
}

}  // namespace

void PeerReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // An unrepeated benchmark counts by its own run, a repeated one by its median alone, so
        // that single repetitions, means and deviations do not add further figures under the same
        // name.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median) continue;
        // The order holds while a family has fewer than 1000 instances. The adjusted time is in
        // the run's own unit, so 2.5 ms is divided by 1000 to give 0.0025 s.
        figures_.push_back({run.run_name.str(), run.family_index * 1000 + run.per_family_instance_index,
                            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit)});
    }
}

// The comparison waits until all runs are in, because a peer may be reported after the benchmark
// it is compared with.
void PeerReporter::Finalize() {
    std::ranges::sort(figures_, {}, &Figure::order);
    std::ostream& out = GetOutputStream();
    char line[200];
    std::snprintf(line, sizeof line, "\n%-52s %12s %12s %8s  %s\n", "Ours against its peer", "ours", "peer", "ratio",
                  "goal");
    out << line;
    for (const Figure& figure : figures_) {
        const std::string& name = figure.name;
        if (!name.ends_with("/ours")) continue;
        const double ours = figure.seconds;
        const Goal* goal = goalFor(name);
        bool hadPeer = false;
        for (const Figure& other : figures_) {
            const std::string& peer = other.name;
            // Every other member of the group is a peer and gets its own line.
            if (peer == name || groupOf(peer) != groupOf(name)) continue;
            hadPeer = true;
            const double ratio = ours / other.seconds;
            std::string verdict = "-";
            if (goal) verdict = std::string(ratio <= goal->maxRatio ? "met: " : "MISSED: ") + std::string(goal->text);
            const std::string label = std::string(groupOf(name)) + "ours vs " + peer.substr(groupOf(peer).size());
            std::snprintf(line, sizeof line, "%-52s %12s %12s %7.2fx  %s\n", label.c_str(), humanTime(ours).c_str(),
                          humanTime(other.seconds).c_str(), ratio, verdict.c_str());
            out << line;
        }
        // A peer can be absent because a filter excluded it or its run failed; our time is then
        // shown alone.
        if (!hadPeer) {
            std::snprintf(line, sizeof line, "%-52s %12s\n", name.c_str(), humanTime(ours).c_str());
            out << line;
        }
    }
    out.flush();
}

}  // namespace kalvadur::bench
