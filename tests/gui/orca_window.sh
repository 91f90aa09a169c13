#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window as a blind user hears it: the real program under Xvfb and
# openbox, driven with the keyboard through xdotool, read by Debian's screen
# reader Orca, whose speech (through speech-dispatcher) is written into a
# file. Each field is heard with its caption, its unit and its whole value, as
# the focus comes to it and as the caret moves in it; the result after a
# computation; a failure box's message once, and the field again after its OK.
#
#   orca_window.sh PROGRAM
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, D-Bus, Orca or
# speech-dispatcher is missing.
set -euo pipefail

program=$1

source "$(dirname "$0")/../support/desktop.sh"
source "$(dirname "$0")/../support/orca.sh"
require_tools xvfb-run openbox xdotool xprop
require_orca

run_on_own_session "$0" "$@"
run_under_xvfb "$0" "$@"

unset KALVADUR_UNATTENDED KALVADUR_SHOW QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
trap 'stop_orca; stop_openbox' EXIT
start_openbox
start_orca

# The focus order from the bore field, each control as Orca says it when the
# focus comes to it: the field's name with its unit, then its whole value.
FOCUS_ORDER=(
  "Lökethossz, mm text.|65 selected."
  "Hengerszám, db text.|2 selected."
  "Hengertérfogat, cm3 text."
  "OK push button."
  "Furatátmérő, mm text.|58 selected."
)
MESSAGE="'abc' is not a valid floating point value."

echo "Tab through the window"
listen
LC_ALL=C.UTF-8 "$program" &
pid=$!
hear "Kalvadur frame." "Furatátmérő, mm text." "58 selected."
pass "at the start: the bore field, its unit and 58"
for control in "${FOCUS_ORDER[@]}"; do
  IFS='|' read -r -a said <<<"$control"
  keys_then_hear Tab "${said[@]}"
  pass "Tab: ${said[*]}"
done

echo "The caret moving through the bore's 58"
keys_then_hear Home "5"
keys_then_hear Right "8"
keys_then_hear Right "blank"
# Up in a one-line field reads its line: the whole value.
keys_then_hear Up "58"
pass "Home, Right, Right, Up: 5, 8, blank, 58"

echo "Enter computes; Tab to the result"
keys_then_hear "Return Tab Tab Tab" "Hengertérfogat, cm3 text." "343.47 selected."
pass "the result: 343.47 whole"

echo "A failure box, then the field again"
keys_then_hear "shift+Tab shift+Tab shift+Tab" "Furatátmérő, mm text." "58 selected."
listen
xdotool type --delay 50 abc
xdotool key Return
hear "alert Kalvadur." "$MESSAGE" "OK push button."
[ "$(times_heard "$MESSAGE")" = 1 ] || fail "the message was heard $(times_heard "$MESSAGE") times: $(heard | tr '\n' '|')"
pass "the box: its caption, its message once, OK"
keys_then_hear Return "Kalvadur frame." "Furatátmérő, mm text." "abc selected."
pass "Enter on OK: back in the bore field"

end_with_sigterm "$pid"
echo "$passed passed"
