#!/usr/bin/env bash
# The real program under a real X server (Xvfb), driven by xdotool as a user
# would: a bad entry and its box, typed entries, Enter, the result read back
# through the clipboard, the locale's decimal separator, closing the window,
# the end of the session, and a start-up that fails.
#
#   end_to_end.sh PROGRAM FAILING-START-PROGRAM CLOSE-WINDOW-HELPER
# Exit code 77 (skipped) when Xvfb, xdotool or xclip is missing.
set -euo pipefail

program=$1
failing_start=$2
close_window=$3

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run xdotool xclip

if [ -z "${KALVADUR_UNDER_XVFB:-}" ]; then
  export KALVADUR_UNDER_XVFB=1
  # -noreset: without it the server resets whenever its last client leaves, and
  # the next program started in that moment cannot connect.
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi

unset KALVADUR_UNATTENDED KALVADUR_SHOW
export QT_QPA_PLATFORM=xcb

# Copies the focused field's selected text and reads it from the clipboard.
copied_text() {
  xdotool key ctrl+c
  for _ in $(seq 100); do
    if text=$(xclip -o -selection clipboard 2>/dev/null); then
      printf '%s' "$text"
      return 0
    fi
    sleep 0.05
  done
  fail "nothing on the clipboard"
}


echo "A bad entry, then a computation, then closing the window"
LC_ALL=C.UTF-8 "$program" &
pid=$!
window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the window does not have the keyboard focus"
xdotool type --delay 20 "abc"           # replaces the selected 58
xdotool key Return
wait_for_windows "$pid" '^Kalvadur$' 2 >/dev/null   # the failure box, captioned with the title
xdotool key Return                       # its OK
wait_for_windows "$pid" '^Kalvadur$' 1 >/dev/null
xdotool type --delay 20 "86"            # the focus is back in the bore field, its text selected
xdotool key Tab
xdotool type --delay 20 "86"
xdotool key Tab
xdotool type --delay 20 "4"
xdotool key Return
xdotool key Tab                          # into the result field, which selects it
result=$(copied_text)
[ "$result" = "1998.23" ] || fail "86 mm, 86 mm, 4 cylinders gave '$result', not 1998.23"
echo "  result $result"
"$close_window" "$window"
wait_for_exit "$pid"
[ "$code" = 0 ] || fail "closing the window ended the program with exit code $code"
echo "  closed, exit code 0"

echo "A locale whose decimal separator is a comma, then the end of the session"
LC_ALL=hu_HU.UTF-8 "$program" &
pid=$!
wait_for_windows "$pid" '^Kalvadur$' 1 >/dev/null
xdotool key Return
xdotool key Tab Tab Tab
result=$(copied_text)
[ "$result" = "343,47" ] || fail "the start-up entries gave '$result' under hu_HU, not 343,47"
echo "  result $result"
kill -TERM "$pid"
wait_for_exit "$pid"
[ "$code" = 0 ] || fail "the end of the session ended the program with exit code $code"
echo "  session ended, exit code 0"

echo "A start-up that fails"
"$failing_start" 2>/dev/null &
pid=$!
wait_for_windows "$pid" '^Application Error$' 1 >/dev/null
xdotool key Return
wait_for_exit "$pid"
[ "$code" = 1 ] || fail "a failed start-up ended with exit code $code, not 1"
echo "  Application Error box, exit code 1"

echo "3 passed, 0 failed"
