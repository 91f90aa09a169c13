#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a Wayland desktop: under Weston (headless, no screen needed)
# with Qt's Wayland platform it starts, gives its toplevel window the app id
# that names its desktop entry (the entry's file name less ".desktop"), the
# compositor puts that window on its output, and SIGTERM ends the program with
# exit code 0. What the program sent and what Weston answered is read from
# Weston's own protocol log, which names each client.
#
#   KALVADUR_QT_PLUGINS=QT-PLUGIN-DIR wayland_window.sh PROGRAM DESKTOP-ENTRY
# Exit code 77 (skipped) when weston or Qt's Wayland platform is missing.
set -euo pipefail

source "$(dirname "$0")/../support/desktop.sh"
require_tools weston

program=$1
desktop=$2
app_id=$(basename "$desktop" .desktop)
if [ ! -e "$KALVADUR_QT_PLUGINS/platforms/libqwayland-generic.so" ]; then
  echo "SKIPPED: Qt's Wayland platform is not installed (qt6-wayland; scripts/install-deps.sh test installs it)"
  exit 77
fi

work=$(mktemp -d)   # mode 0700, as Wayland wants its runtime directory
weston_pid=
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill -KILL "$program_pid" 2>/dev/null || true
  if [ -n "$weston_pid" ]; then
    kill -TERM "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work
start_weston
socket=$weston_socket
log=$weston_log

echo "Starting the program under Weston"
unset DISPLAY KALVADUR_SHOW
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland KALVADUR_UNATTENDED=1 "$program" &
program_pid=$!

# The request that names the app id, as the compositor received it:
# "... client 0x55d0c0a1b2c0 rq xdg_toplevel@21.set_app_id("hu.kalvadur.Kalvadur")".
request=
for _ in $(seq 200); do
  request=$(grep -m1 -E ' client 0x[0-9a-f]+ rq xdg_toplevel@[0-9]+\.set_app_id\(' "$log" || true)
  [ -n "$request" ] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.05
done
[ -n "$request" ] || fail "no window of the program asked Weston for an app id within 10 s"
client=$(sed -E 's/.* client (0x[0-9a-f]+) rq .*/\1/' <<<"$request")
toplevel=$(sed -E 's/.* rq xdg_toplevel@([0-9]+)\..*/\1/' <<<"$request")
sent_id=$(sed -E 's/.*set_app_id\("(.*)"\)$/\1/' <<<"$request")
echo "  app id: $sent_id"
[ "$sent_id" = "$app_id" ] || fail "the window's app id is '$sent_id', not '$app_id' (the desktop entry's name)"

# The toplevel's surface, and Weston telling the program that surface is on its output.
of_client() { grep -F " client $client " "$log" || true; }
xdg_surface=$(of_client | sed -nE "s/.* rq xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@$toplevel\).*/\1/p" | tail -1)
surface=$(of_client | sed -nE "s/.* rq xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@$xdg_surface, wl_surface@([0-9]+)\).*/\1/p" | tail -1)
[ -n "$surface" ] || fail "no surface found for xdg_toplevel@$toplevel in Weston's log"
shown=
for _ in $(seq 200); do
  of_client | grep -qE " ev wl_surface@$surface\.enter\(wl_output@" && { shown=yes; break; }
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.05
done
[ -n "$shown" ] || fail "Weston did not put the window (wl_surface@$surface) on its output within 10 s"
echo "  Weston shows wl_surface@$surface on its output"

pid=$program_pid
program_pid=
end_with_sigterm "$pid"
echo "  ended by SIGTERM, exit code 0"
echo "wayland window: all checks passed"
