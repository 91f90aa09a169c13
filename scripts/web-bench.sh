#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Benchmark of the browser edition (not a test): page weight raw and gzip,
# time from navigation start to ready (median of 20 loads in headless
# Chromium, against a blank page), one computation in WebAssembly against
# native (the best of 7 rounds, taken in turns), a 1 MB entry's paste, Enter
# and close against a bare page (the median of 7 rounds), the start's
# main-thread time against the form alone (10 loads in turns, with a blank
# page and its copy as the control), then Lighthouse's mobile performance,
# 5 runs in turns with a blank page.
#   scripts/web-bench.sh [--loads N] [--rounds N] [--long-entry CHARACTERS] [--lighthouse-runs N]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web-build.sh >/dev/null
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build build-wasm -j 2 --target kalvadur_compute_loop_wasm >/dev/null

# The same timing loop natively, over the benchmarks' optimised native core.
scripts/install-deps.sh web-bench
cmake --preset bench >/dev/null
cmake --build build-bench -j 2 --target kalvadur_core >/dev/null
c++ -std=c++20 -O3 -DNDEBUG -I. web/bench/compute_loop.cpp build-bench/core/libkalvadur_core.a \
  -o build-bench/compute_loop

lighthouse_runs=5
arguments=()
while [ $# -gt 0 ]; do
  case "$1" in
    --lighthouse-runs) lighthouse_runs=$2; shift 2 ;;
    *) arguments+=("$1"); shift ;;
  esac
done
node web/bench/bench.js build-web --native-loop build-bench/compute_loop \
  --wasm-loop build-wasm/web/kalvadur_compute_loop_wasm.js "${arguments[@]}"
node web/bench/start_cost.js build-web
node web/bench/lighthouse_runs.js build-web --runs "$lighthouse_runs"
