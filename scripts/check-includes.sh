#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the places, when a tracked C++ source breaks a rule of the
# layers that the include folders cannot hold by themselves:
# - no include by a relative path ("../", "./"): a layer sees the headers of
#   the layers it links through their include folders only, and a relative
#   path would go round that;
# - toolkit/'s folders depend one way: failures/, then forms/, then
#   application/; a folder includes its own headers and those of the folders
#   before it. platform/ implements headers of the others and nothing
#   includes it.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
if relative=$(git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\.{1,2}/' -- '*.cpp' '*.h'); then
  echo "Includes by a relative path (write them from a layer's include folder):" >&2
  echo "$relative" >&2
  failed=1
fi

order=(failures forms application)
for rank in "${!order[@]}"; do
  folder=${order[$rank]}
  later=("${order[@]:$((rank + 1))}" platform)
  pattern="#[[:space:]]*include[[:space:]]*[\"<]kalvadur/toolkit/($(IFS='|'; echo "${later[*]}"))/"
  if upward=$(git grep -nE "$pattern" -- "toolkit/$folder/" "toolkit/include/kalvadur/toolkit/$folder/"); then
    echo "toolkit/$folder/ includes a folder that comes after it (order: ${order[*]}):" >&2
    echo "$upward" >&2
    failed=1
  fi
done
exit $failed
