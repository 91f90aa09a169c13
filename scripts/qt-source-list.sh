#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the deb-src entries that reach the distribution's own archive, as
# the machine's apt sources name it, in apt's deb822 format: the private
# list through which scripts/build-qt-windows.sh fetches Qt's source.
#
#   scripts/qt-source-list.sh [ROOT]
#
# It reads ROOT/etc/os-release for the release's codename, and the files
# that apt reads: ROOT/etc/apt/sources.list and the *.list (one-line format)
# and *.sources (deb822) in ROOT/etc/apt/sources.list.d. Of their deb and
# deb-src entries it keeps the suites of the release (the codename and
# <codename>-*, e.g. bookworm-security), which leaves out third-party
# repositories; each becomes a deb-src entry with the same URIs, components
# and key (Signed-By, a path or a whole key block, carried verbatim).
# ROOT is / by default; the tests give it folders of their own.
# Exit code 77, with the reason on standard error, when there is no codename
# or no entry of the release.
set -euo pipefail
export LC_ALL=C  # apt reads sources.list.d in byte order

root=${1:-}
skip() {
  echo "${0##*/}: $*" >&2
  exit 77
}

release=$root/etc/os-release
[ -f "$release" ] || release=$root/usr/lib/os-release
codename=$(sed -n 's/^VERSION_CODENAME=["'\'']\{0,1\}\([^"'\'']*\).*/\1/p' "$release" 2>/dev/null | tail -1)
[ -n "$codename" ] || skip "no VERSION_CODENAME in $root/etc/os-release, so the release's suites are unknown"

files=()
[ -f "$root/etc/apt/sources.list" ] && files+=("$root/etc/apt/sources.list")
for file in "$root"/etc/apt/sources.list.d/*; do
  # apt ignores other names (foo.list.save, bar.sources.disabled) and says so.
  [[ ${file##*/} =~ ^[A-Za-z0-9_.-]+\.(list|sources)$ ]] && [ -f "$file" ] && files+=("$file")
done
[ ${#files[@]} -gt 0 ] || skip "no apt sources in $root/etc/apt"

list=$(awk -v codename="$codename" -f "$(dirname "$0")/qt-source-list.awk" "${files[@]}")
[ -n "$list" ] || skip "no deb entry for $codename in $root/etc/apt's sources"
printf '%s\n' "$list"
