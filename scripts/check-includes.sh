#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the places, when a C++ source breaks a rule of the layers
# that the include folders cannot hold by themselves:
# - no include by a relative path ("../", "./"): a layer sees the headers of
#   the layers it links through their include folders only, and a relative
#   path would go round that;
# - toolkit/'s folders depend one way: failures/, then forms/, then
#   application/; a folder includes its own headers and those of the folders
#   before it. platform/ implements headers of the others and nothing
#   includes it.
#
#   scripts/check-includes.sh [FILE...]   (default: every tracked C++ source)
# Without files outside a git work tree it fails: it has nothing to check.
set -euo pipefail

files=("$@")
if [ $# -eq 0 ]; then
  cd "$(dirname "$0")/.."
  listed=$(git ls-files '*.cpp' '*.h' 2>/dev/null) || { echo "not a git work tree: name the files to check" >&2; exit 2; }
  mapfile -t files <<<"$listed"
fi

failed=0
# Says $1 and the places $2, when there are any, and fails the check.
report() {
  [ -n "$2" ] || return 0
  printf '%s\n%s\n' "$1" "$2" >&2
  failed=1
}

# grep finding nothing is no failure; a file it cannot read (2) ends the check.
relative=$(grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\.{1,2}/' "${files[@]}" || [ $? = 1 ] || exit 2)
report "Includes by a relative path (write them from a layer's include folder):" "$relative"

order=(failures forms application)
for rank in "${!order[@]}"; do
  folder=${order[$rank]}
  mapfile -t in_folder < <(printf '%s\n' "${files[@]}" | grep -E "(^|/)toolkit/(include/kalvadur/toolkit/)?$folder/")
  [ ${#in_folder[@]} -gt 0 ] || continue
  later=("${order[@]:$((rank + 1))}" platform)
  upward=$(grep -nHE "#[[:space:]]*include[[:space:]]*[\"<]kalvadur/toolkit/($(IFS='|'; echo "${later[*]}"))/" \
    "${in_folder[@]}" || [ $? = 1 ] || exit 2)
  report "toolkit/$folder/ includes a folder that comes after it (order: ${order[*]}):" "$upward"
done
exit $failed
