# What the scripts that drive the real program on an X server share: sourced,
# not run.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exits with CTest's skip code (77) when any of the named tools is missing.
require_tools() {
  local missing=() tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: ${missing[*]} not installed (scripts/install-deps.sh installs them)"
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
