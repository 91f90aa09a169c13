#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts an installed program once on its own X server (Xvfb), waits until its
# main window "Kalvadur" shows, closes that window as a window manager's close
# box does, and expects the program to end with exit code 0.
#
#   start_once.sh PROGRAM [CLOSE-WINDOW-HELPER]
# Without the helper the window is closed through the end of the session
# (SIGTERM), which also ends the program with exit code 0.
set -euo pipefail

source "$(dirname "$0")/../support/desktop.sh"
run_under_xvfb "$0" "$@"

program=$1
close_window=${2:-}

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

if [ -n "$close_window" ]; then
  # As a window manager's close box does: WM_DELETE_WINDOW.
  request_end "$pid" "$close_window" "$window"
  echo "  closed, exit code 0"
else
  end_with_sigterm "$pid"
  echo "  ended by SIGTERM, exit code 0"
fi
