#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core's seeded dump gives the same bytes from the WebAssembly build under
# node as from the native build.
#   same_dump.sh NATIVE_DUMP WASM_DUMP.js
set -euo pipefail
native=$1
wasm=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" >"$work/native.txt"
node "$wasm" >"$work/wasm.txt"
if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
  echo "the WebAssembly dump differs from the native one ($(diff "$work/native.txt" "$work/wasm.txt" | grep -c '^<') lines):" >&2
  diff "$work/native.txt" "$work/wasm.txt" | head -n 20 >&2
  exit 1
fi
echo "identical: $(wc -l <"$work/native.txt") lines, $(wc -c <"$work/native.txt") bytes"
