#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and its uninstaller under wine (wine_support.sh), each run
# silently (/S): the folder, the Start-menu entry and the registry keys that
# the one makes and the other removes, and the installed program computing.
# The installer's key is the one the Windows build names in
# packaging/registry-key.txt.
#
#   wine_installer.sh WINDOWS-BUILD-DIR WINE-DIR
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"
fixture_packages
program_key=$(cat "$build/packaging/registry-key.txt") || fail "the Windows build names no registry key"
keys=("HKLM\\$program_key" "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${program_key##*\\}")
# wine reads a command's arguments in the locale's character set; the
# vendor's name is not ASCII.
registry_has() { LC_ALL=C.UTF-8 wine reg query "$1" >/dev/null 2>&1; }

echo "The installer and the uninstaller"
wine "$installer" /S || fail "the installer failed"
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Kalvadur"
[ -f "$installed/Kalvadur.exe" ] || fail "the installer put no Kalvadur.exe into C:\\Program Files\\Kalvadur"
menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Kalvadur/Kalvadur.lnk' | head -1)
[ -n "$menu" ] || fail "no Start-menu entry Kalvadur"
for key in "${keys[@]}"; do
  registry_has "$key" || fail "the installer made no registry key $key"
done
pass "installed into C:\\Program Files\\Kalvadur, Start menu: ${menu#"$WINEPREFIX/drive_c/"}, keys ${keys[*]}"
number_settings . ,
start_program "$installed/Kalvadur.exe"
computes 343.47
close_program
pass "the installed program computes 343.47"
wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
# It runs on from a copy of itself in the temporary folder.
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . -mindepth 1 | head -5 | tr '\n' ' ')"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Kalvadur*' | head -1)" ] ||
  fail "the uninstaller left the Start-menu entry"
for key in "${keys[@]}" "HKLM\\${program_key%\\*}"; do
  ! registry_has "$key" || fail "the uninstaller left the registry key $key"
done
pass "uninstalled: no folder, no Start-menu entry, no registry keys left"

echo "$passed passed"
