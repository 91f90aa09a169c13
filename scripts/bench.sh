#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and the core optimised (build-bench/) and runs them,
# ending with the table of ratios to the peers. Arguments go to the
# benchmark program (e.g. --benchmark_filter=Divide); without any, each
# benchmark runs five times, interleaved with the others, and the medians
# are compared: the machine is shared, so single runs vary.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j 2

if [ $# -eq 0 ]; then
  set -- --benchmark_min_time=0.2 --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true
fi
exec build-bench/bench/kalvadur_bench "$@"
