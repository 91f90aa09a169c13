#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program running out of memory once its window is up, under Xvfb
# and openbox: the limit of its address space (ulimit -v) is found where a
# start just succeeds, then a megabyte is pasted into the bore field and Enter
# pressed, under that limit and at steps of 256 KB above it, and further up.
# At each step the program either shows its failure box, stays up and ends on
# SIGTERM with exit code 0, or ends by itself with exit code 1 and one line on
# standard error that says it ran out of memory, not at start-up; never by a
# signal, never stuck. Without a limit the paste must bring up the box, or
# the walk would prove nothing.
#
#   memory_after_start.sh PROGRAM
# Exit code 77 (skipped) when Xvfb, openbox, xdotool or xclip is missing.
set -euo pipefail

program=$1

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run openbox xdotool xclip xprop
run_under_xvfb "$0" "$@"

unset KALVADUR_UNATTENDED KALVADUR_SHOW QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
scratch=$(mktemp -d)
trap 'stop_openbox; rm -rf "$scratch"' EXIT
# Qt warns on standard error where the run-time directory is not set.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_openbox

# Starts the program under a limit of $1 KB ("unlimited" for none), its
# standard error in $scratch/said; sets $pid.
start_limited() {
  (ulimit -v "$1" && exec "$program") 2>"$scratch/said" &
  pid=$!
}

# Whether process $1 shows its window within 20 s; false when it ends first.
window_comes() {
  for _ in $(seq 400); do
    kill -0 "$1" 2>/dev/null || return 1
    [ -n "$(windows_of "$1" '^Kalvadur$')" ] && return 0
    sleep 0.05
  done
  return 1
}

# Whether a start under a limit of $1 KB shows the window.
starts_under() {
  start_limited "$1"
  if window_comes "$pid"; then
    end_with_sigterm "$pid"
    return 0
  fi
  must_end "$pid" "a start under a limit of $1 KB"
  return 1
}

echo "The limit where a start just succeeds"
low=65536 high=262144
starts_under "$high" || fail "no start under a limit of $high KB"
starts_under "$low" && fail "a start under a limit of $low KB: the search has no lower end"
while [ $((high - low)) -gt 64 ]; do
  middle=$(((low + high) / 2))
  if starts_under "$middle"; then high=$middle; else low=$middle; fi
done
boundary=$high
echo "  starts under $boundary KB, not under $low KB"

# A megabyte of digits, one line: far too many for a number, so Enter brings
# up the failure box quoting it.
head -c 1048576 /dev/zero | tr '\0' 7 >"$scratch/megabyte"

# Under a limit of $1 KB: starts the program, pastes the megabyte into the
# focused bore field and presses Enter; checks the outcome and prints it.
paste_under() {
  local limit=$1 window windows said
  start_limited "$limit"
  window_comes "$pid" || {
    must_end "$pid" "a start under $limit KB"
    fail "under a limit of $limit KB the window did not come up (exit code $code): $(cat "$scratch/said")"
  }
  window=$(windows_of "$pid" '^Kalvadur$')
  wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
  xclip -selection clipboard <"$scratch/megabyte" >/dev/null 2>&1
  xdotool key ctrl+v
  sleep 1
  xdotool key Return
  # The box, or the program's end, within 10 s.
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    windows=$(windows_of "$pid" '^Kalvadur$' | wc -l)
    [ "$windows" -ge 2 ] && break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    [ "$windows" = 2 ] || fail "under a limit of $limit KB the program is up without a failure box"
    # Qt's words when its text layout runs short: the program must not come there.
    [ ! -s "$scratch/said" ] || fail "under a limit of $limit KB the program said: $(head -c 500 "$scratch/said")"
    end_with_sigterm "$pid"
    outcome="the failure box; SIGTERM ends it with exit code 0"
    return
  fi
  wait_for_exit "$pid"
  said=$(head -c 2000 "$scratch/said")
  [ "$code" = 1 ] || fail "under a limit of $limit KB the program ended with exit code $code (said: $said)"
  [ "$(wc -l <"$scratch/said")" = 1 ] && [ "$said" = "Kalvadur: out of memory" ] ||
    fail "under a limit of $limit KB the program said other than one line of running out of memory: $said"
  outcome="exit code 1: $said"
}

echo "A megabyte pasted, and Enter"
paste_under unlimited
echo "  without a limit: $outcome"
[[ "$outcome" == "the failure box"* ]] || fail "without a limit the paste did not bring up the failure box"
for step in 0 1 2 3 4 5 6 7 8; do
  paste_under $((boundary + step * 256))
  echo "  +$((step * 256)) KB: $outcome"
done
for megabytes in 64 256 512; do
  paste_under $((boundary + megabytes * 1024))
  echo "  +$megabytes MB: $outcome"
done

echo "2 passed, 0 failed"
