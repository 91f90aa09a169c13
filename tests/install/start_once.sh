#!/usr/bin/env bash
# Starts an installed program once on its own X server (Xvfb), waits until its
# main window "Kalvadur" shows, closes that window as a window manager's close
# box does, and expects the program to end with exit code 0.
#
#   start_once.sh PROGRAM [CLOSE-WINDOW-HELPER]
# Without the helper the window is closed through the end of the session
# (SIGTERM), which also ends the program with exit code 0.
set -euo pipefail

if [ -z "${KALVADUR_UNDER_XVFB:-}" ]; then
  export KALVADUR_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi

program=$1
close_window=${2:-}
source "$(dirname "$0")/../support/desktop.sh"

# A failure box goes to standard error instead of waiting for a person.
unset KALVADUR_SHOW
export KALVADUR_UNATTENDED=1 QT_QPA_PLATFORM=xcb
runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR=$runtime_dir

"$program" &
pid=$!

window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
echo "  $program shows its window 'Kalvadur'"

# A close request can be lost on its way (the helper may leave the X server
# before the server has passed it on), so it is repeated, as a person clicks
# the close box again.
for attempt in $(seq 200); do
  if [ $((attempt % 10)) = 1 ]; then
    if [ -n "$close_window" ]; then "$close_window" "$window" || true; else kill -TERM "$pid" 2>/dev/null || true; fi
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  fail "$program did not end within 10 s of its window's close"
fi
code=0
wait "$pid" || code=$?
[ "$code" = 0 ] || fail "$program ended with exit code $code, not 0"
echo "  closed, exit code 0"
