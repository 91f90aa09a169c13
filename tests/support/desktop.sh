# SPDX-License-Identifier: MIT
# What the scripts that drive the real program on an X server share: sourced,
# not run.

# The checks that held so far, each said by pass and counted: a script ends
# with "N passed", and a failure says how many passed before it.
passed=0
pass() { echo "  $*" && passed=$((passed + 1)); }

fail() {
  echo "FAIL: $* (after $passed passed)" >&2
  exit 1
}

# Exits with CTest's skip code (77) when any of the named tools is missing.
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

# The visible windows of process $1 whose name matches $2.
windows_of() { xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true; }

# Waits until process $1 shows $3 windows named like $2 and prints the newest;
# fails when it does not within 20 s or ends first.
wait_for_windows() {
  local found count
  for _ in $(seq 400); do
    found=$(windows_of "$1" "$2")
    count=0
    [ -z "$found" ] || count=$(printf '%s\n' "$found" | wc -l)
    if [ "$count" -eq "$3" ]; then
      [ -z "$found" ] || printf '%s\n' "$found" | tail -1
      return 0
    fi
    kill -0 "$1" 2>/dev/null || fail "process $1 ended before it showed $3 window(s) named '$2'"
    sleep 0.05
  done
  fail "process $1 did not come to $3 window(s) named '$2'"
}

# Waits for process $1 (a child of this shell) to end; sets $code to its exit code.
wait_for_exit() {
  code=0
  wait "$1" || code=$?
}

# Fails unless process $1 (a child of this shell) ends within 10 s, naming
# $2; sets $code to its exit code.
must_end() {
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$1" 2>/dev/null; then
    kill -KILL "$1"
    wait "$1" 2>/dev/null || true
    fail "process $1 did not end within 10 s: $2"
  fi
  wait_for_exit "$1"
}

# Runs the calling script again on its own X server (Xvfb), once, with a
# screen of $screen_size (1024x768 when unset):
#   run_under_xvfb "$0" "$@"
# -noreset: without it the server resets whenever its last client leaves, and
# the next program started in that moment cannot connect.
run_under_xvfb() {
  if [ -z "${KALVADUR_UNDER_XVFB:-}" ]; then
    export KALVADUR_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 ${screen_size:-1024x768}x24 -noreset" "$@"
  fi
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

# Runs the command "$2"... until it succeeds; fails, naming $1, when it has not
# within 20 s.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 400); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "timed out waiting until $what"
}

# Whether an openbox that is still running manages the screen.
openbox_running() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

# Starts openbox on $DISPLAY, with the configuration file $1 if given (else
# its default one), and waits until it manages the screen; stop_openbox ends
# it.
start_openbox() {
  openbox --sm-disable ${1:+--config-file "$1"} >/dev/null 2>&1 &
  openbox_pid=$!
  wait_until "openbox manages the screen" openbox_running
}

stop_openbox() {
  [ -n "${openbox_pid:-}" ] || return 0
  kill "$openbox_pid" 2>/dev/null || true
  wait "$openbox_pid" 2>/dev/null || true
  openbox_pid=
}

# What a program started from an X desktop has, for the script that starts it
# on its own server: Qt's X11 platform, none of the variables that the test
# build sets for the offscreen suites, and a run-time directory (Qt warns on
# standard error without one). The run-time directory is in a scratch folder
# of the script's own, $scratch, which is removed when the script exits, and
# an openbox that start_openbox started is ended then.
desktop_session() {
  unset KALVADUR_UNATTENDED KALVADUR_SHOW QT_SCALE_FACTOR
  export QT_QPA_PLATFORM=xcb
  scratch=$(mktemp -d)
  trap 'stop_openbox; rm -rf "$scratch"' EXIT
  export XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The outer rectangle of window $1, its window manager's frame included, as
# "X Y WIDTH HEIGHT": the window's own place and size grown by the frame
# extents the window manager reports (none without one).
frame_geometry() {
  local x y w h extents left=0 right=0 top=0 bottom=0
  read -r x y w h < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print x, y, w, h }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  [ -z "$extents" ] || IFS=', ' read -r left right top bottom <<< "$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Whether both names of window $1, WM_NAME and _NET_WM_NAME, are exactly $2.
window_names_are() {
  local property value
  for property in WM_NAME _NET_WM_NAME; do
    value=$(xprop -notype -id "$1" "$property" 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
    [ "$value" = "$2" ] || return 1
  done
}

# Whether window $1's frame is "X Y WIDTH HEIGHT" = $2.
frame_is() { [ "$(frame_geometry "$1")" = "$2" ]; }

# Copies the focused field's selected text and reads it from the clipboard,
# emptied first so that an old text is not taken for it. xclip stays to serve
# what it put there: its output must not hold a caller's pipe open.
copied_text() {
  local text
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  xdotool key ctrl+c
  for _ in $(seq 100); do
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    if [ -n "$text" ]; then
      printf '%s' "$text"
      return 0
    fi
    sleep 0.05
  done
  fail "nothing on the clipboard"
}

# Starts Weston without a screen (its headless backend), logging the Wayland
# protocol into $weston_log, on the socket $weston_socket in $XDG_RUNTIME_DIR
# (a folder of the caller's, mode 0700); fails when it opens no socket within
# 10 s. The caller ends $weston_pid.
start_weston() {
  weston_socket=kalvadur-test
  weston_log=$XDG_RUNTIME_DIR/weston.log
  weston --backend=headless-backend.so --socket="$weston_socket" --idle-time=0 --no-config \
    --logger-scopes=log,proto --log="$weston_log" &
  weston_pid=$!
  for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$weston_socket" ] && return 0
    kill -0 "$weston_pid" 2>/dev/null || { cat "$weston_log" >&2; fail "weston ended before it opened its socket"; }
    sleep 0.05
  done
  fail "weston opened no socket within 10 s"
}
