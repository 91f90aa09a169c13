#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program on a real X server (Xvfb) with a screen of the given
# size, under openbox or with no window manager at all.
#
#   on_screen.sh WIDTHxHEIGHT openbox|none COMMAND [ARGUMENT...]
# Exit code 77 (skipped) when Xvfb, xprop or openbox is missing.
set -euo pipefail

screen=$1
manager=$2
shift 2

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run xprop
[ "$manager" = none ] || require_tools openbox

if [ -z "${KALVADUR_ON_SCREEN:-}" ]; then
  export KALVADUR_ON_SCREEN=$screen
  exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$0" "$screen" "$manager" "$@"
fi

export QT_QPA_PLATFORM=xcb
[ "$manager" = none ] || start_openbox
code=0
"$@" || code=$?
[ "$manager" = none ] || stop_openbox
exit "$code"
