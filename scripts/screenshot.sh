#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshot, docs/screenshot.png, from the real program:
# builds it, starts it on its own X server (Xvfb) with Hungarian number
# settings, lets Enter compute the entries it starts with, and saves what the
# window shows. Run it again whenever the window changes.
#
#   scripts/screenshot.sh          builds in ./build-program; BUILD=dir to use another
# Needs Xvfb, xdotool and ImageMagick (scripts/install-deps.sh test installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build-program}
output=docs/screenshot.png
source tests/support/desktop.sh

if [ -z "${KALVADUR_UNDER_XVFB:-}" ]; then
  require_tools xvfb-run xdotool import cmake
  [ -f "$build/CMakeCache.txt" ] || cmake --preset program -B "$build"
  cmake --build "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target kalvadur
fi
run_under_xvfb "$0" "$@"

unset KALVADUR_SHOW KALVADUR_UNATTENDED
export QT_QPA_PLATFORM=xcb
runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime_dir

# Hungarian number settings: the decimal separator is a comma.
LC_ALL=hu_HU.UTF-8 "$build/Kalvadur" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$runtime_dir"' EXIT

window=$(wait_for_windows "$pid" '^Kalvadur$' 1)

# The window paints itself once it is shown, and again after the computation.
sleep 0.5
xdotool key --window "$window" Return
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
