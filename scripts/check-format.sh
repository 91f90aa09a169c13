#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the places, when a tracked C++ or JavaScript source is not in
# the project's clang-format style (.clang-format). With --fix, formats them.
# Exit code 77 (skipped) without clang-format-14.
#
# Before that, and with or without clang-format: no C++ source includes by a
# relative path ("../", "./"). A layer sees the headers of the layers it links
# through their include folders only; a relative path would go round that.
set -euo pipefail
cd "$(dirname "$0")/.."

if relative=$(git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\.{1,2}/' -- '*.cpp' '*.h'); then
  echo "Includes by a relative path (write them from a layer's include folder):" >&2
  echo "$relative" >&2
  exit 1
fi

command -v clang-format-14 >/dev/null 2>&1 || { echo "SKIPPED: clang-format-14 not installed"; exit 77; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.js')
if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run --Werror "${files[@]}"
fi
