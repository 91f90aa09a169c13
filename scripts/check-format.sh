#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the places, when a tracked C++ or JavaScript source is not in
# the project's clang-format style (.clang-format). With --fix, formats them.
# Exit code 77 (skipped) without clang-format-14.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format-14 >/dev/null 2>&1 || { echo "SKIPPED: clang-format-14 not installed"; exit 77; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.js')
if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run --Werror "${files[@]}"
fi
