#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program for Windows (the preset "windows"): Qt for Windows once
# per machine (scripts/build-qt-windows.sh, about 25 minutes on two cores),
# then Kalvadur.exe, and with CPack a ZIP of the folder that runs on 64-bit
# Windows 10 and 11 and an installer, both in build-windows/. Installs what is
# missing first (scripts/install-deps.sh windows). JOBS sets the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows
KALVADUR_QT_WINDOWS=$(scripts/build-qt-windows.sh)
export KALVADUR_QT_WINDOWS
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${JOBS:-2}"
cpack --preset windows >/dev/null
echo "the Windows packages:"
ls -1 "$PWD"/build-windows/Kalvadur-*-windows-x86_64.{zip,exe}
