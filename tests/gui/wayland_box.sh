#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The failure box on a Wayland desktop: under Weston (headless) with Qt's
# Wayland platform, the box is a child of the window (xdg_toplevel's
# set_parent), as a message box of Qt's own is, also where the compositor
# gives no window the keyboard. Where the box opens is Weston's choice. What
# the program asked for is read from Weston's protocol log.
#
#   KALVADUR_QT_PLUGINS=QT-PLUGIN-DIR wayland_box.sh PROGRAM
# Exit code 77 (skipped) when Weston, Qt's Wayland platform, D-Bus,
# at-spi2-core or pyatspi is missing.
set -euo pipefail

source "$(dirname "$0")/../support/desktop.sh"
require_tools weston dbus-run-session
python=/usr/bin/python3
if ! [ -x "$python" ] || ! "$python" -c 'import pyatspi' 2>/dev/null ||
  ! [ -e "$KALVADUR_QT_PLUGINS/platforms/libqwayland-generic.so" ]; then
  echo "SKIPPED: qt6-wayland, at-spi2-core or python3-pyatspi not installed (scripts/install-deps.sh test installs them)"
  exit 77
fi
if [ -z "${KALVADUR_OWN_SESSION:-}" ]; then
  export KALVADUR_OWN_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)   # mode 0700, as Wayland wants its runtime directory
trap 'kill -TERM "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
start_weston

unset DISPLAY KALVADUR_SHOW KALVADUR_UNATTENDED
WAYLAND_DISPLAY=$weston_socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$python" "$(dirname "$0")/wayland_box.py" "$1"

# The program's toplevels, the window's first: "... rq xdg_surface@13.get_toplevel(new id xdg_toplevel@14)".
mapfile -t toplevels < <(sed -nE 's/.* rq xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@([0-9]+)\).*/\1/p' "$weston_log")
[ "${#toplevels[@]}" = 2 ] || fail "the program made ${#toplevels[@]} toplevels, not the window and the box"
window=${toplevels[0]} box=${toplevels[1]}
grep -qF " rq xdg_toplevel@$box.set_parent(xdg_toplevel@$window)" "$weston_log" ||
  fail "the box (xdg_toplevel@$box) is not a child of the window (xdg_toplevel@$window): $(grep -F "xdg_toplevel@$box." "$weston_log" | tr '\n' '|')"
pass "the box is a child of the window"
echo "$passed passed"
