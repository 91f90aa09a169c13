#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program at its edges, on a real X server (Xvfb): floods of SIGTERM
# and SIGHUP, and the end of the session while the start is stuck, end it
# with exit code 0; under a limit of its address space it either starts or
# ends with exit code 1 and one line on standard error; a program file whose
# title is empty keeps its window's and its box's captions empty.
#
#   program_edges.sh PROGRAM
# Exit code 77 (skipped) when Xvfb, xdotool, xprop or Python is missing.
set -euo pipefail

program=$1

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run xdotool xprop python3
run_under_xvfb "$0" "$@"

desktop_session

# Sends COUNT signals to PID as fast as Python can, SIGTERM and SIGHUP in turn
# when the signal is "both".
flood() {
  python3 - "$1" "$2" "$3" <<'PY'
import os, signal, sys
pid, count, which = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
kinds = [signal.SIGTERM, signal.SIGHUP] if which == "both" else [signal.SIGTERM]
for i in range(count):
    try:
        os.kill(pid, kinds[i % len(kinds)])
    except ProcessLookupError:
        break
PY
}

echo "Floods of 5000 signals on the running window"
for run in 1 2 3; do
  for signals in both term; do
    "$program" &
    pid=$!
    wait_for_windows "$pid" '^Kalvadur$' 1 >/dev/null
    flood "$pid" 5000 "$signals"
    must_end "$pid" "a flood of 5000 signals ($signals)"
    [ "$code" = 0 ] || fail "a flood of 5000 signals ($signals) ended the program with exit code $code"
    pass "a flood of 5000 signals ($signals), exit code 0"
  done
done

# An X server that takes connections and never answers them: a start that
# connects to it waits for ever, before its event loop has first run. It
# writes its display number to $1 and a line to $2 for each connection;
# run in the background, $! is its own process.
silent_x_server() {
  exec python3 - "$1" "$2" <<'PY'
import socket, sys
server = socket.socket()
for display in range(100, 200):
    try:
        server.bind(("127.0.0.1", 6000 + display))
        break
    except OSError:
        continue
else:
    sys.exit("no free port for a display from 100 to 199")
server.listen()
with open(sys.argv[1], "w") as said:
    print(display, file=said)
held = []
while True:
    held.append(server.accept()[0])
    with open(sys.argv[2], "a") as connections:
        print("connected", file=connections)
PY
}
connections_over() { [ "$(wc -l <"$scratch/connections")" -gt "$1" ]; }

echo "The end of the session while the start is stuck"
: >"$scratch/connections"
silent_x_server "$scratch/silent_display" "$scratch/connections" &
silent=$!
wait_until "the silent X server listens" test -s "$scratch/silent_display"
for count in 1 2 5000; do
  taken=$(wc -l <"$scratch/connections")
  DISPLAY=127.0.0.1:$(cat "$scratch/silent_display") "$program" &
  pid=$!
  # It connects once it has set up its signal handling.
  wait_until "the program has connected to the X server" connections_over "$taken"
  flood "$pid" "$count" term
  must_end "$pid" "$count SIGTERM while the start is stuck"
  [ "$code" = 0 ] || fail "$count SIGTERM while the start is stuck ended the program with exit code $code"
  pass "$count SIGTERM: exit code 0"
done
kill "$silent"
wait "$silent" 2>/dev/null || true

echo "Limits of the address space"
for megabytes in $(seq 90 5 150); do
  (ulimit -v $((megabytes * 1024)) && exec "$program") 2>"$scratch/said" &
  pid=$!
  started=
  for _ in $(seq 400); do
    kill -0 "$pid" 2>/dev/null || break
    if [ -n "$(windows_of "$pid" '^Kalvadur$')" ]; then
      started=1
      break
    fi
    sleep 0.05
  done
  if [ -n "$started" ]; then
    end_with_sigterm "$pid"
    pass "$megabytes MB: started"
    continue
  fi
  must_end "$pid" "a start under a limit of $megabytes MB"
  said=$(cat "$scratch/said")
  [ "$code" = 1 ] || fail "under a limit of $megabytes MB the program ended with exit code $code (said: $said)"
  [ "$(wc -l <"$scratch/said")" = 1 ] && [[ "$said" == Kalvadur:\ * ]] ||
    fail "under a limit of $megabytes MB the program said more or less than one line: $said"
  pass "$megabytes MB: $said"
done

# The newest of process $1's visible windows, when it shows $2 of them; found
# by their class, as xdotool's name search also finds the unnamed root window.
newest_of_windows() {
  local found
  found=$(xdotool search --onlyvisible --pid "$1" --class '^kalvadur$' 2>/dev/null) || return 1
  [ "$(printf '%s\n' "$found" | wc -l)" = "$2" ] && printf '%s\n' "$found" | tail -1
}

# Whether both names of window $1, WM_NAME and _NET_WM_NAME, are set and empty.
names_are_empty() {
  local property
  for property in WM_NAME _NET_WM_NAME; do
    xprop -notype -id "$1" "$property" 2>/dev/null | grep -Eq "^$property = ?$" || return 1
  done
}

echo "A program file named .hidden: an empty title, empty captions"
cp "$program" "$scratch/.hidden"
"$scratch/.hidden" &
pid=$!
wait_until "the window is shown" newest_of_windows "$pid" 1
window=$(newest_of_windows "$pid" 1)
wait_until "the window's names are empty" names_are_empty "$window"
xdotool type --delay 20 "abc"
xdotool key Return
wait_until "the failure box is shown" newest_of_windows "$pid" 2
box=$(newest_of_windows "$pid" 2)
wait_until "the failure box's names are empty" names_are_empty "$box"
xdotool key Return
wait_until "the failure box is answered" newest_of_windows "$pid" 1
end_with_sigterm "$pid"
pass "window and failure box: WM_NAME and _NET_WM_NAME empty"

echo "$passed passed"
