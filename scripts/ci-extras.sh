#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What CI runs besides the test suite, through the presets of the same names:
#  1. asan: the core's tests once more under AddressSanitizer and
#     UndefinedBehaviorSanitizer, with clang (build-asan/);
#  2. fuzz: each fuzz target for a short while from its seed corpus, with
#     clang (build-fuzz/); what it finds goes to the build folder, never into
#     the repository;
#  3. bench: the benchmarks built, not run: figures from a shared machine
#     mean nothing (build-bench/).
# Exits non-zero on any failure. FUZZ_SECONDS sets the time per target.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2
fuzz_seconds=${FUZZ_SECONDS:-30}

scripts/install-deps.sh ci-extras bench

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== Fuzz targets, ${fuzz_seconds} s each"
cmake --preset fuzz -DKALVADUR_FUZZ_SECONDS="$fuzz_seconds"
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs" || { echo "FAILED: a fuzz target; the input that failed is in build-fuzz/fuzz/artifacts/" >&2; exit 1; }

echo "== Benchmarks, built"
cmake --preset bench
cmake --build --preset bench -j "$jobs"
