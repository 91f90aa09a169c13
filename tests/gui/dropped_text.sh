#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Text dragged from another program onto a field of the real program, under
# Xvfb and openbox, with the pointer moved by xdotool: the drop keeps the
# text's first line where it lands, and Ctrl+Z takes it back.
#
#   dropped_text.sh PROGRAM DRAG-SOURCE
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, xclip or xwininfo is
# missing.
set -euo pipefail

program=$1
drag_source=$2

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run openbox xdotool xclip xprop xwininfo
run_under_xvfb "$0" "$@"

unset KALVADUR_UNATTENDED KALVADUR_SHOW QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
said=$(mktemp)
source_pid=
trap 'stop_openbox; [ -z "$source_pid" ] || kill "$source_pid" 2>/dev/null || true; rm -f "$said"' EXIT
start_openbox

# The absolute place of window $1's upper left corner, as "X Y".
window_corner() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'; }
source_said() { grep -qx "$1" "$said"; }

"$program" &
pid=$!
window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
xdotool type --delay 20 11                   # replaces the bore field's selected 58
read -r x y < <(window_corner "$window")

echo "Two lines dragged from another program onto the bore field holding 11"
"$drag_source" $'58\n99' >"$said" &
source_pid=$!
source_window=$(wait_for_windows "$source_pid" '^Drag source$' 1)
xdotool windowmove --sync "$source_window" 600 100
read -r sx sy < <(window_corner "$source_window")
xdotool mousemove --sync $((sx + 100)) $((sy + 50)) mousedown 1
wait_until "the drag has begun" source_said dragging
# To the bore field's right end, past its text, in steps: each motion tells
# the window under the pointer where the text is.
tx=$((x + 235)) ty=$((y + 102))
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --sync $((sx + 100 + (tx - sx - 100) * step / 8)) $((sy + 50 + (ty - sy - 50) * step / 8))
  sleep 0.05
done
wait_until "the field takes the text" source_said accepted
xdotool mouseup 1
wait_until "the drag has ended" source_said 'dropped.*'
source_said 'dropped copy' || fail "the drop was not taken: the source said $(tr '\n' ' ' <"$said")"

xdotool windowactivate --sync "$window"
wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
xdotool key ctrl+a
text=$(copied_text)
[ "$text" = 1158 ] || fail "the bore field holds '$text' after the drop, not 1158"
pass "the field holds 1158: the first line, where it was dropped"
xdotool key ctrl+z ctrl+a
text=$(copied_text)
[ "$text" = 11 ] || fail "Ctrl+Z left '$text' in the bore field, not 11"
pass "Ctrl+Z: 11 again"

end_with_sigterm "$pid"
kill "$source_pid"
wait "$source_pid" || true
source_pid=
echo "$passed passed"
