#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Benchmark of the browser edition (not a test): page weight raw and gzip,
# time from navigation start to ready (median of 10 loads in headless
# Chromium), and one computation in WebAssembly against native.
#   scripts/web-bench.sh [--loads N]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web-build.sh build-wasm build-web >/dev/null
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build build-wasm -j 2 --target kalvadur_compute_loop_wasm >/dev/null

# The same timing loop natively, over an optimised native core.
cmake -S . -B build-web-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALVADUR_GUI=OFF \
  -DKALVADUR_TESTS=OFF -DKALVADUR_BENCHMARKS=OFF >/dev/null
cmake --build build-web-bench -j 2 --target kalvadur_core >/dev/null
c++ -std=c++20 -O3 -DNDEBUG -I. web/bench/compute_loop.cpp build-web-bench/core/libkalvadur_core.a \
  -o build-web-bench/compute_loop

exec /usr/bin/python3 web/tools/bench.py build-web --native-loop build-web-bench/compute_loop \
  --wasm-loop build-wasm/web/kalvadur_compute_loop_wasm.js "$@"
