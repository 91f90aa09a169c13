#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The deb-src list that scripts/qt-source-list.sh derives from the apt
# sources of a system's root, for roots in source_lists/ laid out as the
# releases lay them out: each list written by hand in <root>/expected.sources
# from what the release's archive has, and for a root with nothing of its
# release, exit code 77 with the reason on one line. Needs no apt and no
# network.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
derive=$here/../../scripts/qt-source-list.sh
roots=$here/source_lists

# root                     expected: the list, or 77 and words of the reason
cases=(
  "debian-12               list"
  "debian-13               list"
  "ubuntu-24.04            list"
  "debian-12-extras        list"
  "nothing-of-the-release  77 no deb entry for bookworm"
  "no-codename             77 no VERSION_CODENAME"
)

passed=0
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for each in "${cases[@]}"; do
  read -r root expected reason <<<"$each"
  code=0
  "$derive" "$roots/$root" >"$scratch/list" 2>"$scratch/said" || code=$?
  if [ "$expected" = list ]; then
    if [ "$code" = 0 ] && diff -u "$roots/$root/expected.sources" "$scratch/list"; then
      passed=$((passed + 1))
    else
      echo "FAIL: $root: exit code $code, or the list above differs: $(cat "$scratch/said")"
      failed=$((failed + 1))
    fi
  elif [ "$code" = "$expected" ] && [ ! -s "$scratch/list" ] && [ "$(wc -l <"$scratch/said")" = 1 ] &&
       grep -qF "$reason" "$scratch/said"; then
    passed=$((passed + 1))
  else
    echo "FAIL: $root: exit code $code, not $expected with '$reason' on one line; it said: $(cat "$scratch/said" "$scratch/list")"
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
