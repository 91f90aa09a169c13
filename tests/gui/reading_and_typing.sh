#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under Xvfb and openbox, read and typed into as a person
# does with xdotool and xclip: a long result shows its first digits on the
# screen, a middle-click paste of a line with its line break computes, and
# Alt with a letter types nothing.
#
#   reading_and_typing.sh PROGRAM
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, xclip or ImageMagick is
# missing.
set -euo pipefail

program=$1

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run openbox xdotool xclip xprop xwininfo import compare
run_under_xvfb "$0" "$@"

desktop_session
export LC_ALL=C.UTF-8
start_openbox

# A picture of the result field, where the layout puts it in the window, in $1.
result_picture() { import -window "$window" -crop 81x28+192+296 +repage "$scratch/$1.png"; }
same_pictures() { [ "$(compare -metric AE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1)" = 0 ]; }

"$program" &
pid=$!
window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'

echo "Alt with a letter types nothing"
xdotool key alt+o alt+k
text=$(copied_text)
[ "$text" = 58 ] || fail "after Alt+O and Alt+K the bore field holds '$text', not 58 selected"
pass "the bore field still holds 58, selected"

echo "A long result shows its first digits"
xdotool type --delay 20 1000
xdotool key Tab
xdotool type --delay 20 1000
xdotool key Tab
xdotool type --delay 20 2
xdotool key Return
sleep 0.3
result_picture computed
# The field's beginning for sure: the caret taken home, then the focus back.
xdotool key Tab Home shift+Tab
sleep 0.3
result_picture home
same_pictures computed home || fail "the result field does not show the beginning of its text"
xdotool key Tab
result=$(copied_text)
[ "$result" = 1570796.33 ] || fail "1000, 1000 and 2 gave '$result', not 1570796.33"
pass "1570796.33 drawn from its first digit"

echo "A middle-click paste keeps the first line"
xdotool key shift+Tab                        # the cylinder field, selected
xdotool key BackSpace
printf '4\n5\n' | xclip -selection primary >/dev/null 2>&1
read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
xdotool mousemove $((x + 215)) $((y + 198)) click 2
sleep 0.3
xdotool key Return
sleep 0.3
[ "$(xdotool search --onlyvisible --pid "$pid" --name '^Kalvadur$' | wc -l)" = 1 ] ||
  fail "the pasted entry brought up a failure box"
xdotool key Tab
result=$(copied_text)
[ "$result" = 3141592.65 ] || fail "1000, 1000 and a pasted 4 gave '$result', not 3141592.65"
pass "4 pasted without its line break: $result"

end_with_sigterm "$pid"
echo "$passed passed"
