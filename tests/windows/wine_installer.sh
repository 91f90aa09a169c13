#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and its uninstaller under wine (wine_support.sh), run
# silently (/S): the installer file's version information, manifest and
# icon; the folder, the one Start-menu entry, the Apps entry's values and
# their types, and the registry keys that the one makes and the other
# removes; the installed program computing, started from its Start-menu
# entry; and a file of the folder in use (programs/hold_file.cpp), which
# neither may pass over: the uninstall fails, keeping the entry to try
# again from, and the install fails, leaving nothing of itself.
#
#   wine_installer.sh WINDOWS-BUILD-DIR WINE-DIR
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"
installer_fixture
source_dir=$(cd "$here/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "the Windows build's cache gives no project version"

echo "The installer file"
copyright=$(grep -m1 '^Copyright ' "$source_dir/LICENSE") || fail "LICENSE has no copyright line"
found=$(python3 "$here/installer_resources.py" "$installer" "$version" "$copyright" \
  "$source_dir/resources/icons/kalvadur.ico" 2>&1) || fail "the installer file: $found"
while read -r line; do pass "$line"; done <<<"$found"

echo "The installer"
install_silently
[ -f "$installed/Kalvadur.exe" ] || fail "the installer put no Kalvadur.exe into $installed_windows"
pass "installed into $installed_windows"
one_start_menu_entry
pass "one Start-menu entry, Programs\\Kalvadur.lnk, with no folder and no uninstaller's"
# As reg export writes them: "text" is a REG_SZ, dword: a REG_DWORD.
expected=$(sed "s/@VERSION@/$version/" <<'EOF'
@="C:\\Program Files\\Kalvadur"
"DisplayName"="Kalvadur"
"DisplayIcon"="C:\\Program Files\\Kalvadur\\Kalvadur.exe"
"DisplayVersion"="@VERSION@"
"Publisher"="A Kalvadur fejlesztői"
"UninstallString"="\"C:\\Program Files\\Kalvadur\\Uninstall.exe\""
"QuietUninstallString"="\"C:\\Program Files\\Kalvadur\\Uninstall.exe\" /S"
"InstallLocation"="C:\\Program Files\\Kalvadur"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
EOF
)
entry=$(registry_export "$entry_key")
keys=$(registry_export "$program_key")$'\n'$entry
while read -r value; do
  grep -qxF "$value" <<<"$keys" || fail "no $value in $program_key or $entry_key: $(tr '\n' ' ' <<<"$keys")"
done <<<"$expected"
pass "the folder in $program_key and the Apps entry: $(tail -n +2 <<<"$expected" | tr '\n' ' ')"
# What the installed files take in KB, each file rounded up, without the
# uninstaller: near it (the entry's size is an estimate), not in bytes or MB.
size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]\{8\}\)$/\1/p' <<<"$entry")
[ -n "$size" ] || fail "no EstimatedSize as a REG_DWORD in $entry_key"
size=$((16#$size))
files=$(find "$installed" -type f ! -name Uninstall.exe -printf '%s\n' | awk '{ kb += int(($1 + 1023) / 1024) } END { print kb }')
[ $((size * 100)) -ge $((files * 98)) ] && [ $((size * 100)) -le $((files * 102)) ] ||
  fail "EstimatedSize is $size KB, the installed files take $files KB"
pass "EstimatedSize $size KB as a REG_DWORD, the installed files taking $files KB"

number_settings . ,
menu_entry="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Kalvadur.lnk"
start_program start /wait "$menu_entry"
computes 343.47
close_program
pass "started from its Start-menu entry, the installed program computes 343.47"

echo "A file of the folder in use"
coproc holder { wine "$build/hold_file.exe" "$installed_windows\\Kalvadur.exe"; }
read -r held <&"${holder[0]}" && [ "$held" = held ] || fail "hold_file.exe could not hold Kalvadur.exe"
uninstall_in_place
[ "$code" != 0 ] || fail "the silent uninstall succeeded with Kalvadur.exe in use"
[ -f "$installed/Kalvadur.exe" ] && [ -f "$installed/Uninstall.exe" ] ||
  fail "the failed uninstall removed Kalvadur.exe, which was in use, or the uninstaller"
one_start_menu_entry
for key in "$entry_key" "$program_key"; do
  registry_has "$key" || fail "the failed uninstall removed $key"
done
pass "with Kalvadur.exe in use the uninstall fails (exit code $code), keeping the uninstaller, the Apps entry and the Start-menu entry"
exec {holder[1]}>&-
wait "$holder_PID"

wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
# It runs on from a copy of itself in the temporary folder.
wineserver -w
nothing_left "the uninstaller"
pass "uninstalled: no folder, no Start-menu entry, no registry keys left"

# A stray file in use in the folder that the installer is to fill: one of
# the program's files, or the uninstaller, which it writes after them.
for stray in Kalvadur.exe Uninstall.exe; do
  mkdir -p "$installed"
  cp "$folder/Kalvadur.exe" "$installed/$stray"
  coproc holder { wine "$build/hold_file.exe" "$installed_windows\\$stray"; }
  read -r held <&"${holder[0]}" && [ "$held" = held ] || fail "hold_file.exe could not hold $stray"
  run_unattended "$installer" /S
  [ "$code" != 0 ] || fail "the silent install succeeded with $stray in use"
  left=$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')
  [ "$left" = "./$stray " ] || fail "the install that failed on $stray left $left"
  exec {holder[1]}>&-
  wait "$holder_PID"
  rm -r "$installed"
  nothing_left "the install that failed on $stray"
  pass "with $stray in use the install fails (exit code $code) and takes back what it wrote"
done

echo "$passed passed"
