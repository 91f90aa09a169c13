#!/usr/bin/env bash
# Runs a Python script that drives the real program as assistive technology
# does: on a private session bus with the accessibility bus of at-spi2-core,
# under Xvfb, the program's accessibility always on.
#
#   desktop_bus.sh SCRIPT PROGRAM
# Exit code 77 (skipped) when Xvfb, D-Bus, at-spi2-core or pyatspi is missing.
set -euo pipefail

source "$(dirname "$0")/../support/desktop.sh"
require_tools xvfb-run dbus-run-session
# Debian's pyatspi lives with Debian's own Python, which need not be the
# python3 first on PATH.
python=/usr/bin/python3
if ! [ -x "$python" ] || ! "$python" -c 'import pyatspi' 2>/dev/null || ! [ -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: at-spi2-core or python3-pyatspi not installed (scripts/install-deps.sh installs them)"
  exit 77
fi

unset KALVADUR_UNATTENDED KALVADUR_SHOW QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$python" "$1" "$2"
