#!/usr/bin/env bash
# Installs the build into a fresh prefix with `cmake --install` and checks what
# a desktop reads there: the program and its lower-case command, the desktop
# entry and the command it runs, the icon in every theme size and scalable,
# and the AppStream metadata. The desktop entry and the metadata go through
# desktop-file-validate and appstreamcli, which must report nothing.
#
#   install_layout.sh BUILD-DIR PROJECT-VERSION
# Exit code 77 (skipped) when desktop-file-validate or appstreamcli is missing.
set -euo pipefail

build=$1
version=$2
app_id=hu.kalvadur.Kalvadur

source "$(dirname "$0")/../support/desktop.sh"
require_tools desktop-file-validate appstreamcli

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"${KALVADUR_CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"

echo "The program and its command"
[ -f "$prefix/bin/Kalvadur" ] && [ -x "$prefix/bin/Kalvadur" ] || fail "bin/Kalvadur is not an installed program"
[ -L "$prefix/bin/kalvadur" ] && [ "$(readlink "$prefix/bin/kalvadur")" = Kalvadur ] ||
  fail "bin/kalvadur is not a link to Kalvadur beside it"

echo "The desktop entry"
desktop=$prefix/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no share/applications/$app_id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate reports: $report"
key() { sed -n "s/^$1=//p" "$desktop"; }
for field in 'Name\[hu\]' 'Comment\[hu\]' Name Comment; do
  [ -n "$(key "$field")" ] || fail "the desktop entry has no ${field//\\/}"
done
command=$(key Exec)
[ -e "$prefix/bin/${command%% *}" ] || fail "the desktop entry runs '$command', which is not in the prefix's bin"
[ "$(key Icon)" = "$app_id" ] || fail "the desktop entry's icon is '$(key Icon)', not $app_id"

echo "The icon in the theme"
theme=$prefix/share/icons/hicolor
[ -f "$theme/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
grep -q '<svg' "$theme/scalable/apps/$app_id.svg" || fail "the scalable icon is not SVG"
sizes=0
for png in "$theme"/*x*/apps/"$app_id".png; do
  [ -f "$png" ] || continue
  size_dir=$(basename "$(dirname "$(dirname "$png")")")
  # The PNG signature, then the IHDR chunk: width and height, 4 bytes each, big-endian.
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$size_dir icon is not a PNG file"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))
  height=$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))
  [ "${width}x${height}" = "$size_dir" ] || fail "the icon under $size_dir is ${width}x${height}"
  sizes=$((sizes + 1))
done
for size in 16x16 32x32 48x48; do
  [ -f "$theme/$size/apps/$app_id.png" ] || fail "no $size icon (menus and panels ask for it)"
done
echo "  $sizes PNG sizes and a scalable one"

echo "The AppStream metadata"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejects the metadata"
# The tree as a software centre reads it: the launchable desktop entry and the icon must be found.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree rejects the installed tree"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
[ "$newest" = "$version" ] || fail "the newest release in the metadata is '$newest', the project's version is $version"

echo "install layout: all checks passed"
