#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and only those that are missing. With --cross, also what
# scripts/cross-check.sh needs: the cross compilers, qemu-user, wine and the
# GoogleTest sources to build for each target. With --web, what the browser
# edition needs: emscripten, and chromium and python3-websocket for its tests.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  clang libclang-rt-dev
  xvfb xauth xdotool xclip x11-utils libxcb1-dev fonts-dejavu-core fonts-dejavu-extra
  dbus-daemon at-spi2-core python3-pyatspi x11-apps qt6ct
  dpkg-dev file desktop-file-utils appstream
  python3
)
for option in "$@"; do
  case "$option" in
    --cross)
      packages+=(
        googletest
        g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-i686-linux-gnu g++-mingw-w64-x86-64
        qemu-user wine wine64
      ) ;;
    --web) packages+=(emscripten chromium python3-websocket) ;;
    *) echo "unknown option: $option (known: --cross, --web)" >&2; exit 2 ;;
  esac
done

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "This setup script needs a Debian or Ubuntu system (dpkg and apt-get)." >&2
  echo "Elsewhere install by hand: CMake 3.25+, Ninja, a C++20 compiler, GoogleTest, Google Benchmark and Qt 6 Widgets." >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "Not root and no sudo: install these packages first: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
