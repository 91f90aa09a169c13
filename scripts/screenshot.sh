#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshot, docs/screenshot.png, from the real program:
# builds it, starts it on its own X server (Xvfb) with Hungarian number
# settings, lets Enter compute the entries it starts with, and saves what the
# window shows. Run it again whenever the window changes.
#
#   scripts/screenshot.sh          builds in ./build; BUILD=dir to use another
# Needs Xvfb and xdotool (scripts/install-deps.sh test installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
output=docs/screenshot.png

if [ -z "${KALVADUR_UNDER_XVFB:-}" ]; then
  for tool in xvfb-run xdotool cmake; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: run scripts/install-deps.sh test" >&2; exit 1; }
  done
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
  cmake --build "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target kalvadur kalvadur_grab_window
  export KALVADUR_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi

unset KALVADUR_SHOW KALVADUR_UNATTENDED
export QT_QPA_PLATFORM=xcb
runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime_dir

# Hungarian number settings: the decimal separator is a comma.
LC_ALL=hu_HU.UTF-8 "$build/Kalvadur" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$runtime_dir"' EXIT

window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name '^Kalvadur$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }

# The window paints itself once it is shown, and again after the computation.
sleep 0.5
xdotool key --window "$window" Return
sleep 0.5

mkdir -p "$(dirname "$output")"
"$build/kalvadur_grab_window" "$window" "$output"
echo "wrote $output"
