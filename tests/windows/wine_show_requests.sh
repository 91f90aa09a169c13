#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The show requests that Windows passes a program, under wine
# (wine_support.sh): start /max, and show value 7, as a shortcut set to run
# minimised passes it (start_with_show.exe of programs/), then restored.
#
#   wine_show_requests.sh WINDOWS-BUILD-DIR WINE-DIR LINUX-PROGRAM
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"
fixture_packages
linux_window "$3"

# The states that openbox gives a window.
net_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null || true; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'; }
maximized() { net_state "$1" | grep -q _NET_WM_STATE_MAXIMIZED_VERT && net_state "$1" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

echo "Show requests"
start_program start /max /wait /unix "$folder/Kalvadur.exe"
wait_until "the window is maximised" maximized "$window"
pass "start /max: maximised"
close_program

# As a shortcut set to run minimised starts it (show value 7).
wine "$build/start_with_show.exe" 7 "$(winepath -w "$folder/Kalvadur.exe")" &
pid=$!
# Minimised: its window exists, but only as an icon, not on the screen.
iconic_window() {
  local each
  for each in $(xdotool search --name '^Kalvadur$' 2>/dev/null); do
    [ "$(wm_state "$each")" = Iconic ] && { echo "$each"; return 0; }
  done
  return 1
}
wait_until "the window is minimised" iconic_window
window=$(iconic_window)
sleep 1
[ "$(visible_count Kalvadur)" = 0 ] || fail "started minimised, a window shows"
pass "started minimised (show value 7): minimised, nothing on the screen"
xdotool windowactivate "$window" 2>/dev/null || true
wait_until "the restored window shows" eval '[ "$(wm_state "$window")" = Normal ]'
wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
maximized "$window" && fail "the restored window is maximised"
near_linux_size "$(client_size "$window")" || fail "the restored window is $(client_size "$window"), not near $linux_size"
pass "restored: normal, $linux_size"
close_program

echo "$passed passed"
