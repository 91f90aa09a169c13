#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a desktop of two monitors side by side, under openbox:
# the window's designed place (50, 50) is taken from the primary monitor's
# top-left corner, wherever that monitor is on the desktop.
#
#   two_monitors.sh PROGRAM
# Exit code 77 (skipped) when Xvfb, openbox, xrandr, xdotool or xprop is missing.
set -euo pipefail

program=$1

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run openbox xrandr xdotool xprop xwininfo
screen_size=2048x768 run_under_xvfb "$0" "$@"

desktop_session

# Two monitors of 1024x768; "*" marks the primary one. The second takes over
# the screen's own output, so that only these two are listed.
monitors() {
  xrandr --setmonitor "$1" 1024/270x768/203+0+0 none
  xrandr --setmonitor "$2" 1024/270x768/203+1024+0 screen
}

start_openbox
# Primary monitor on the right, then on the left: where the window's frame goes.
for arrangement in "left *right 1074" "*left right 50"; do
  read -r first second x <<< "$arrangement"
  monitors "$first" "$second"
  echo "Monitors: $(xrandr --listmonitors | tail -n +2 | awk '{ print $2 }' | tr '\n' ' ')"
  "$program" &
  pid=$!
  window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
  wait_until "the frame stands at $x,50" frame_is "$window" "$x 50 372 386"
  pass "primary monitor $first $second: the frame stands at $x,50"
  end_with_sigterm "$pid"
  xrandr --delmonitor "${first#\*}"
  xrandr --delmonitor "${second#\*}"
done
stop_openbox
echo "$passed passed"
