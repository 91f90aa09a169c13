#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What CI runs besides the test suite, both with clang:
#  1. the test suite once more under AddressSanitizer and
#     UndefinedBehaviorSanitizer (build-sanitize/);
#  2. each fuzz target for a short while on a copy of its seed corpus
#     (build-fuzz/), so that the repository is never written.
# Exits non-zero on any failure. FUZZ_SECONDS sets the time per target.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2
fuzz_seconds=${FUZZ_SECONDS:-30}
fuzz_targets=(text_to_number displacement)

scripts/install-deps.sh ci-extras

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DKALVADUR_SANITIZE=address,undefined -DKALVADUR_GUI=OFF -DKALVADUR_BENCHMARKS=OFF -DKALVADUR_WEB_TESTS=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== Fuzz targets, ${fuzz_seconds} s each"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DKALVADUR_FUZZ=ON -DKALVADUR_GUI=OFF -DKALVADUR_TESTS=OFF -DKALVADUR_BENCHMARKS=OFF
cmake --build build-fuzz -j "$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build-fuzz/artifacts
mkdir -p "$artifacts"
for target in "${fuzz_targets[@]}"; do
  cp -r "fuzz/corpus/$target" "$work/$target"
  log="$work/$target.log"
  if ! "build-fuzz/fuzz/${target}_fuzz" "$work/$target" -dict=fuzz/entry.dict \
      -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/${target}-" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAILED: fuzz target $target; the input that failed is in $artifacts/" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$target: ${runs:-?} inputs run, no failure"
done
