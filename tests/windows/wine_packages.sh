#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The fixture of the tests under wine (wine_support.sh): the ZIP and the
# installer that CPack makes from the Windows build, the ZIP unpacked, and a
# wine prefix of the tests' own, made anew each run, that sees none of the
# host's fonts and has Tahoma in its Fonts folder. The installer must stay
# small to download: at most 6 MB.
#
#   wine_packages.sh WINDOWS-BUILD-DIR WINE-DIR
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"

echo "The packages"
rm -rf "$wine_dir"
mkdir -p "$wine_dir"
cpack=${KALVADUR_CPACK:-cpack}
"$cpack" --config "$build/CPackConfig.cmake" -B "$wine_dir/packages" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
zip=$(ls "$wine_dir"/packages/Kalvadur-*-windows-x86_64.zip) || fail "CPack made no ZIP"
installer=$(ls "$wine_dir"/packages/Kalvadur-*-windows-x86_64.exe) || fail "CPack made no installer"
(cd "$wine_dir" && cmake -E tar xf "$zip") || fail "the ZIP does not unpack"
program=$(ls "$wine_dir"/Kalvadur-*-windows-x86_64/Kalvadur.exe) || fail "the ZIP holds no Kalvadur.exe"
sizes=""
for each in "$program:" "$zip:" "$installer:6"; do
  file=${each%:*} most=${each##*:}
  bytes=$(stat -c %s "$file")
  sizes+="$(basename "$file") $(awk -v b="$bytes" 'BEGIN { printf "%.2f MB", b / 1000000 }'), "
  [ -z "$most" ] || [ "$bytes" -le $((most * 1000000)) ] || fail "$(basename "$file") is $bytes bytes, over $most MB"
done
pass "${sizes%, }"

echo "A wine prefix of its own"
printf '%s\n' '<?xml version="1.0"?>' '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">' \
  "<fontconfig><cachedir>$wine_dir/fontconfig</cachedir></fontconfig>" >"$FONTCONFIG_FILE"
wine wineboot --init >/dev/null 2>&1 || fail "wineboot could not make the prefix"
wineserver -w
# Tahoma, the face of Windows' dialogs and so of the failure box, where
# Windows keeps it: Debian's wine does not load its own copy (fonts-wine),
# and Qt would fall back to a serif face.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/" ||
  fail "fonts-wine's Tahoma is missing"
fixture_packages
pass "$WINEPREFIX, without the host's fonts, with Tahoma"

echo "$passed passed"
