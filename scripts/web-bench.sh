#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Benchmark of the browser edition (not a test): page weight raw and gzip,
# time from navigation start to ready (median of 20 loads in headless
# Chromium, against a blank page), and one computation in WebAssembly against
# native (the best of 7 rounds, taken in turns).
#   scripts/web-bench.sh [--loads N] [--rounds N]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web-build.sh >/dev/null
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build build-wasm -j 2 --target kalvadur_compute_loop_wasm >/dev/null

# The same timing loop natively, over the benchmarks' optimised native core.
scripts/install-deps.sh bench
cmake --preset bench >/dev/null
cmake --build build-bench -j 2 --target kalvadur_core >/dev/null
c++ -std=c++20 -O3 -DNDEBUG -I. web/bench/compute_loop.cpp build-bench/core/libkalvadur_core.a \
  -o build-bench/compute_loop

exec /usr/bin/python3 web/tools/bench.py build-web --native-loop build-bench/compute_loop \
  --wasm-loop build-wasm/web/kalvadur_compute_loop_wasm.js "$@"
