#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as root: directly when you are root (a container or a
# machine without sudo), through sudo otherwise.
#
#   scripts/as-root.sh apt-get install ./build-package/kalvadur_1.0.0_amd64.deb
set -euo pipefail

if [ "$(id -u)" -eq 0 ]; then
  exec "$@"
fi
if ! command -v sudo >/dev/null 2>&1; then
  echo "Not root and no sudo: run this as root: $*" >&2
  exit 1
fi
exec sudo "$@"
