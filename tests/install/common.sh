# SPDX-License-Identifier: MIT
# Shared by the install tests: sourced, not run.

# Exits with CTest's skip code when any of the named tools is missing.
require_tools() {
  local missing=() tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: ${missing[*]} not installed (scripts/install-deps.sh test installs them)"
    exit 77
  fi
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the calling script again on its own X server (Xvfb), once:
#   run_under_xvfb "$0" "$@"
# -noreset: without it the server resets whenever its last client leaves, and
# the next program started in that moment cannot connect.
run_under_xvfb() {
  if [ -z "${KALVADUR_UNDER_XVFB:-}" ]; then
    export KALVADUR_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$@"
  fi
}

# Waits until process PID (a child of this shell) shows a visible X11 window
# whose title matches NAME-PATTERN and sets $window to its id; kills the
# process and fails if it shows none within 10 s or ends first.
wait_for_window() {
  local pid=$1 pattern=$2 code=0
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" || code=$?
  fail "process $pid showed no window titled like '$pattern' (exit code $code)"
}

# Asks process PID (a child of this shell) to end by running REQUEST...,
# repeated every half second since a request can be lost on its way, and
# fails unless the process ends within 10 s with exit code 0.
request_end() {
  local pid=$1 code=0 attempt
  shift
  for attempt in $(seq 200); do
    [ $((attempt % 10)) = 1 ] && { "$@" 2>/dev/null || true; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "process $pid did not end within 10 s of: $*"
  fi
  wait "$pid" || code=$?
  [ "$code" = 0 ] || fail "process $pid ended with exit code $code after: $*"
}

# Ends process PID as the end of the session does (SIGTERM); see request_end.
end_with_sigterm() { request_end "$1" kill -TERM "$1"; }
