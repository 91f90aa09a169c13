# Shared by the install tests: sourced, not run.

# Exits with CTest's skip code when any of the named tools is missing.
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

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
