#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a real X server (Xvfb) and a real window manager
# (openbox), driven by xdotool as a user would: the frame, the captions, a bad
# entry and its box, typed entries, the focus mark, Alt with the arrows, the
# space bar, the result read back through the clipboard, closing with Alt+F4,
# a frame that changes before and after the user resizes the window, the
# locale's decimal separator, the end of the session, and a start-up that
# fails.
#
#   end_to_end.sh PROGRAM FAILING-START-PROGRAM
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, xclip, xprop, xwininfo
# or ImageMagick is missing.
set -euo pipefail

program=$1
failing_start=$2

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run openbox xdotool xclip xprop xwininfo import compare

run_under_xvfb "$0" "$@"

desktop_session
# Openbox's own configuration, whose title font the test changes.
openbox_config=$scratch/rc.xml
cp /etc/xdg/openbox/rc.xml "$openbox_config"
start_openbox "$openbox_config"

# Sets the size of the active window's title font to $1 points: the frame's
# title bar changes height.
set_title_font_size() {
  sed -i '/<font place="ActiveWindow">/,/<\/font>/s|<size>[0-9]*</size>|<size>'"$1"'</size>|' "$openbox_config"
  openbox --reconfigure
}
window_size() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: *//p'; }
outer_size_is() { [ "$(frame_geometry "$1" | cut -d' ' -f3-)" = "$2" ]; }
frame_top() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' '; }

# A picture of the OK button (where the layout puts it in the window) in $1.
button_picture() { import -window "$window" -crop 145x41+24+232 +repage "$scratch/$1.png"; }
pictures_differ() { [ "$(compare -metric AE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1)" != 0 ]; }
button_changed_from() { button_picture now && pictures_differ "$1" now; }


echo "The frame, a bad entry and its box, a computation by the space bar, closing with Alt+F4"
LC_ALL=C.UTF-8 "$program" &
pid=$!
window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
wait_until "the frame stands at 50,50, 372 x 386" frame_is "$window" "50 50 372 386"
window_names_are "$window" Kalvadur || fail "the window's names are not exactly Kalvadur"
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the window does not have the keyboard focus"
pass "frame 372 x 386 at 50,50"
xdotool type --delay 20 "abc"           # replaces the selected 58
xdotool key Return
box=$(wait_for_windows "$pid" '^Kalvadur$' 2)
window_names_are "$box" Kalvadur || fail "the failure box's names are not exactly the title"
xdotool key Return                       # its OK
wait_for_windows "$pid" '^Kalvadur$' 1 >/dev/null
pass "failure box captioned Kalvadur"
xdotool type --delay 20 "86"            # the focus is back in the bore field, its text selected
xdotool key Tab
xdotool type --delay 20 "86"
xdotool key Tab
xdotool type --delay 20 "4"
xdotool key Tab                          # into the result field
button_picture result_focused
xdotool key Tab                          # onto OK
wait_until "the focused button shows a mark" button_changed_from result_focused
pass "focus mark on OK"
xdotool key alt+Left alt+Right alt+Up alt+Down
xdotool key space                        # still on OK: computes
xdotool key Left                         # into the result field, which selects it
result=$(copied_text)
[ "$result" = "1998.23" ] || fail "Alt+arrows, then space on the button gave '$result', not 1998.23"
pass "Alt+arrows left the focus on OK; result $result"
xdotool key alt+F4
wait_for_exit "$pid"
[ "$code" = 0 ] || fail "closing the window with Alt+F4 ended the program with exit code $code"
pass "closed, exit code 0"

echo "A frame that changes: the outer size is kept until the user resizes the window"
set_title_font_size 8
LC_ALL=C.UTF-8 "$program" &
pid=$!
window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
wait_until "the frame is 372 x 386" outer_size_is "$window" "372 386"
top=$(frame_top "$window")
set_title_font_size 16                   # as when the user picks another theme
wait_until "the title bar grows" eval '[ "$(frame_top "$window")" -gt "$top" ]'
wait_until "the frame is 372 x 386 again" outer_size_is "$window" "372 386"
pass "a higher title bar: still 372 x 386"
# The user drags the window's corner with Alt and the right mouse button.
xdotool mousemove 400 400 keydown alt mousedown 3 mousemove 430 420 sleep 0.2 mousemove 460 440 sleep 0.2 mouseup 3 keyup alt
wait_until "the user has resized the window" eval '! outer_size_is "$window" "372 386"'
resized=$(window_size "$window")
set_title_font_size 8
wait_until "the title bar is back" eval '[ "$(frame_top "$window")" = "$top" ]'
sleep 0.5                                # time to refit, which must not come
[ "$(window_size "$window")" = "$resized" ] || fail "the window changed the size the user gave it to $(window_size "$window"), from $resized"
pass "resized by the user to $resized, kept when the frame changes"
xdotool key alt+F4
wait_for_exit "$pid"

echo "A locale whose decimal separator is a comma, then the end of the session"
LC_ALL=hu_HU.UTF-8 "$program" &
pid=$!
wait_for_windows "$pid" '^Kalvadur$' 1 >/dev/null
xdotool key Return
xdotool key Tab Tab Tab
result=$(copied_text)
[ "$result" = "343,47" ] || fail "the start-up entries gave '$result' under hu_HU, not 343,47"
pass "result $result"
kill -TERM "$pid"
wait_for_exit "$pid"
[ "$code" = 0 ] || fail "the end of the session ended the program with exit code $code"
pass "session ended, exit code 0"

echo "A start-up that fails"
"$failing_start" 2>/dev/null &
pid=$!
box=$(wait_for_windows "$pid" '^Application Error$' 1)
window_names_are "$box" "Application Error" || fail "the Application Error box's names are not exactly its caption"
xdotool key Return
wait_for_exit "$pid"
[ "$code" = 1 ] || fail "a failed start-up ended with exit code $code, not 1"
pass "Application Error box, exit code 1"

echo "$passed passed"
