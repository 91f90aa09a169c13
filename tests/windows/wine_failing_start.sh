#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A start-up that fails, under wine (wine_support.sh): the ZIP's folder with
# failing_start.exe of the Windows build (tests/gui/failing_start.cpp, whose
# main window cannot be built) in place of Kalvadur.exe.
#
#   wine_failing_start.sh WINDOWS-BUILD-DIR WINE-DIR
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"
fixture_packages
failing_start=$build/failing_start.exe

echo "A start-up that fails"
# The box names the module by the file's name, Kalvadur.exe.
broken=$scratch/broken
cp -r "$folder" "$broken"
cp "$failing_start" "$broken/Kalvadur.exe"
wine "$broken/Kalvadur.exe" &
pid=$!
box=$(wait_for_window 'Application Error')
wait_until "the box has the focus" eval '[ "$(xdotool getwindowfocus)" = "$box" ]'
# Ctrl+C copies the box framed, as Windows' boxes are: the caption, the
# message's two lines and OK, each part after a line of dashes.
copied=$(copied_text)
rule=---------------------------
message=$(sed -n 4,5p <<<"$copied")
offset=$(sed -n 's/^Exception EResNotFound in module Kalvadur\.exe at \([0-9A-F]\{8\}\)\.$/\1/p' <<<"$message" | head -1)
framed=$(printf '%s\n' $rule 'Application Error' $rule "Exception EResNotFound in module Kalvadur.exe at $offset." \
  'Resource TBrokenForm not found.' $rule OK $rule)
[ -n "$offset" ] && [ "$copied" = "$framed" ] || fail "the Application Error box copies '$copied'"
image_size=$(x86_64-w64-mingw32-objdump -p "$failing_start" | awk '/^SizeOfImage/ { print $2 }')
[ $((16#$offset)) -gt 0 ] && [ $((16#$offset)) -lt $((16#$image_size)) ] ||
  fail "the offset $offset is not inside Kalvadur.exe (its image is $image_size bytes, hexadecimal)"
xdotool key Return
wine_ends "$pid" "OK on the Application Error box"
[ "$code" = 1 ] || fail "a failed start-up ended with exit code $code, not 1"
pass "\"$(head -1 <<<"$message")\", inside the image of $((16#$image_size)) bytes; exit code 1"

echo "$passed passed"
