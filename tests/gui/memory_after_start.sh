#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program running short of memory once its window is up, under Xvfb
# and openbox: the limit of its address space (ulimit -v) is found where a
# start just succeeds, then a megabyte is pasted into the bore field, under
# that limit, at steps of 256 KB above it, and further up. At each step the
# program stays up and shows a failure box: "Out of memory." at once where
# the paste is refused, after which the field holds what it held; else the
# box that Enter brings up for the megabyte entry. SIGTERM then ends it with
# exit code 0; never a signal, never stuck, nothing said on standard error.
# Without a limit the paste must go in, and somewhere in the walk it must be
# refused, or the walk would prove nothing.
#
#   memory_after_start.sh PROGRAM
# Exit code 77 (skipped) when Xvfb, openbox, xdotool or xclip is missing.
set -euo pipefail

program=$1

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run openbox xdotool xclip xprop
run_under_xvfb "$0" "$@"

desktop_session
export LC_ALL=C.UTF-8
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

# Prints the box of process $1, the window named as it other than $window,
# that comes up within $2 s; false when none does.
box_within() {
  local found
  for _ in $(seq $(($2 * 20))); do
    found=$(windows_of "$1" '^Kalvadur$' | grep -vx "$window" || true)
    [ -n "$found" ] && {
      printf '%s\n' "$found" | head -1
      return 0
    }
    sleep 0.05
  done
  return 1
}

# Under a limit of $1 KB: starts the program, pastes the megabyte into the
# focused bore field and checks the outcome as above; adds it to
# $scratch/outcomes ("refused" or "went in") and prints it.
paste_under() {
  local limit=$1 window box outcome field= said_in_box=
  trap '[ -z "${pid:-}" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT
  start_limited "$limit"
  window_comes "$pid" || {
    must_end "$pid" "a start under $limit KB"
    pid=
    fail "under a limit of $limit KB the window did not come up (exit code $code): $(cat "$scratch/said")"
  }
  window=$(windows_of "$pid" '^Kalvadur$')
  wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
  xclip -selection clipboard <"$scratch/megabyte" >/dev/null 2>&1
  xdotool key ctrl+v
  if box=$(box_within "$pid" 5); then
    outcome=refused
    wait_until "the box has the focus" eval '[ "$(xdotool getwindowfocus)" = "$box" ]'
    # Keys sent as the box comes up can miss it too: asked again.
    for _ in 1 2 3; do
      said_in_box=$(copied_text 2>/dev/null) && break
    done
    [ "$said_in_box" = "Out of memory." ] || fail "under a limit of $limit KB the paste's box does not say Out of memory."
    xdotool key Return
    wait_until "the box is answered" eval '[ "$(windows_of "$pid" "^Kalvadur$")" = "$window" ]'
    wait_until "the window has the focus again" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
    # Keys sent as the focus comes back can miss the field: asked again.
    for _ in 1 2 3; do
      xdotool key ctrl+a
      field=$(copied_text 2>/dev/null) && break
    done
    [ "$field" = 58 ] || fail "under a limit of $limit KB the bore field holds other than 58 after the refused paste"
  else
    outcome="went in"
    kill -0 "$pid" 2>/dev/null || fail "under a limit of $limit KB the program ended after the paste: $(cat "$scratch/said")"
    xdotool key Return
    box_within "$pid" 10 >/dev/null || fail "under a limit of $limit KB Enter brought up no failure box"
  fi
  # Qt's words when its text layout runs short: the program must not come there.
  [ ! -s "$scratch/said" ] || fail "under a limit of $limit KB the program said: $(head -c 500 "$scratch/said")"
  end_with_sigterm "$pid"
  pid=
  echo "$outcome" >>"$scratch/outcomes"
  echo "  $2: the paste $outcome; the box; SIGTERM ends it with exit code 0"
}

# Runs paste_under "$@" as one check, which fails alone; counts it.
passed=0 failed=0
check_paste() {
  local status=0
  set +e
  (
    set -e
    paste_under "$@"
  )
  status=$?
  set -e
  if [ "$status" = 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

echo "A megabyte pasted"
: >"$scratch/outcomes"
check_paste unlimited "without a limit"
[ "$(head -1 "$scratch/outcomes")" = "went in" ] || fail "without a limit the paste did not go in"
for step in 0 1 2 3 4 5 6 7 8; do
  check_paste $((boundary + step * 256)) "+$((step * 256)) KB"
done
for megabytes in 64 256 512; do
  check_paste $((boundary + megabytes * 1024)) "+$megabytes MB"
done
grep -qx refused "$scratch/outcomes" || fail "no step of the walk refused the paste"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
