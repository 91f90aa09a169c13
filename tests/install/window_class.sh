#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An X11 desktop matches a window to its menu entry by the window's class
# (WM_CLASS) and the entry's StartupWMClass. Started by either of its names,
# the program file's (Kalvadur) or the command's (kalvadur, a link to it), the
# program's window has the class "kalvadur", "kalvadur" that the entry names,
# and keeps the title "Kalvadur" that the program file's name gives it.
#
#   window_class.sh PROGRAM DESKTOP-ENTRY
# Exit code 77 (skipped) when Xvfb, xdotool or xprop is missing.
set -euo pipefail

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run xdotool xprop
run_under_xvfb "$0" "$@"

program=$(realpath "$1")
desktop=$2

unset KALVADUR_SHOW RESOURCE_NAME
export KALVADUR_UNATTENDED=1 QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pid=
trap '{ [ -z "$pid" ] || kill -KILL "$pid"; } 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work

entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$entry_class" = kalvadur ] || fail "the desktop entry's StartupWMClass is '$entry_class', not kalvadur"
ln -s "$program" "$work/kalvadur"

for started_as in "$program" "$work/kalvadur"; do
  echo "Started as $(basename "$started_as")"
  "$started_as" &
  pid=$!
  window=$(wait_for_windows "$pid" '^Kalvadur$' 1)
  class=$(xprop -id "$window" WM_CLASS)
  echo "  title Kalvadur, $class"
  [ "$class" = "WM_CLASS(STRING) = \"$entry_class\", \"$entry_class\"" ] ||
    fail "started as $(basename "$started_as"), the window's class is not \"$entry_class\", \"$entry_class\""
  end_with_sigterm "$pid"
done
echo "window class: all checks passed"
