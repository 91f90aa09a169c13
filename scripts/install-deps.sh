#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that a command needs, and only those missing:
#
#   scripts/install-deps.sh run         build and start the program (make run)
#   scripts/install-deps.sh test        build and run every test (make test)
#   scripts/install-deps.sh package     build the Debian package (make package)
#   scripts/install-deps.sh ci-extras   the sanitizer and fuzz runs with clang
#   scripts/install-deps.sh bench       the benchmarks (scripts/bench.sh)
#   scripts/install-deps.sh cross       the core on other processors and systems
#                                       (scripts/cross-check.sh)
#   scripts/install-deps.sh web         the browser edition and its tests
#   scripts/install-deps.sh web-bench   the browser edition's benchmark
#                                       (scripts/web-bench.sh)
#   scripts/install-deps.sh windows     the program for Windows, its installer and
#                                       its tests under wine (make windows)
#
# For the browser edition's tests (web, and test, which runs them) it also
# installs the npm packages pinned in web/tests/package-lock.json with npm ci;
# for its benchmark, those of web/bench/package-lock.json too (Lighthouse).
#
# Several sets may be named at once. apt-get runs as root, through sudo when
# you are not root, and shows its progress.
set -euo pipefail

# Configuring and building the program.
build=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev)

declare -A sets
# The fonts the window's layout asks for, and Qt's translations of its own
# texts (the fields' context menu) into the desktop's language.
sets[run]="${build[*]} fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n"
# emscripten (and its node, which also writes the page and runs its tests),
# and the three engines that the page's tests drive: chromium and firefox-esr
# through puppeteer-core, WebKit's MiniBrowser through its WebDriver with
# selenium-webdriver (both from npm), under its own X server (MiniBrowser has
# no headless mode), whose window xdotool gives the focus; Firefox's
# Hungarian, for a Firefox whose numbers are Hungarian; python3 draws the
# page's icons.
sets[web]="cmake ninja-build make g++ python3 emscripten chromium firefox-esr
  firefox-esr-l10n-hu webkit2gtk-driver xvfb xauth xdotool"
# The program for Windows: Qt cross-built with MinGW-w64 from Debian's
# qt6-base source (scripts/build-qt-windows.sh: apt-get source, dpkg-source,
# the host's moc, uic and rcc), the fonts and Qt's translations that go into
# its folder, CPack's NSIS installer; wine with Tahoma, the face of Windows'
# dialogs (fonts-wine), under an X server with a window manager for its
# tests, xdotool and xprop to drive and read its window, ImageMagick for the
# screenshots, the locales' sources (locales), from which the installer's
# test makes the Hungarian locale that makes wine's system Hungarian.
sets[windows]="cmake ninja-build make pkg-config dpkg-dev qt6-base-dev qt6-base-dev-tools
  g++-mingw-w64-x86-64 nsis fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n
  wine wine64 fonts-wine xvfb xauth xdotool x11-utils openbox imagemagick locales"
# GoogleTest; the X server, the tools that drive and read the window and
# lay out its monitors, the Wayland compositor and Qt's Wayland platform; the
# accessibility bus and its Python client, a dark desktop theme and a screen
# grabber; Python for the icon drawing test; the package tools and Debian's
# checks of the package and its desktop files; the browser edition and the
# program for Windows, which the test build makes. Debian's screen reader,
# Orca, and speech-dispatcher, whose generic module the Orca tests point at
# a file instead of a voice: they listen to what a blind user hears.
sets[test]="${sets[run]} libgtest-dev
  xvfb xauth xdotool xclip x11-utils x11-xserver-utils x11-apps libxcb1-dev weston qt6-wayland
  dbus-daemon at-spi2-core python3-pyatspi qt6ct python3 openbox imagemagick orca speech-dispatcher
  dpkg-dev file lintian desktop-file-utils appstream clang-format-14
  ${sets[web]} ${sets[windows]}"
# CPack's Debian generator reads the libraries' package names with dpkg-shlibdeps.
sets[package]="${build[*]} dpkg-dev file"
sets[ci-extras]="cmake ninja-build g++ clang libclang-rt-dev libgtest-dev"
sets[bench]="cmake ninja-build g++ libbenchmark-dev"
sets[web-bench]="${sets[web]} ${sets[bench]}"
# The cross compilers, qemu-user, wine and the GoogleTest sources to build for
# each target; the tools of the source checks and of the installed core's
# test, which run in each target's suite too.
sets[cross]="cmake ninja-build g++ clang googletest pkg-config clang-format-14
  g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-i686-linux-gnu g++-mingw-w64-x86-64
  qemu-user wine wine64"

# The npm packages of the page's tests (axe-core, which they inject; puppeteer-core
# and selenium-webdriver, which drive the engines; the browsers' feature data), pinned with their
# integrity hashes, for the sets that run those tests. npm ci runs again only
# when the lockfile has changed since it last ran.
npm_packages() {
  local folder stamp
  folder=$(cd "$(dirname "$0")/../$1" && pwd)
  stamp=$folder/node_modules/.installed-lock.json
  cmp -s "$folder/package-lock.json" "$stamp" && return 0
  (cd "$folder" && npm ci --no-audit --no-fund)
  cp "$folder/package-lock.json" "$stamp"
}

packages=()
for name in "${@:-}"; do
  [ -n "$name" ] && [ -n "${sets[$name]+set}" ] || { echo "usage: $0 SET... (the sets: ${!sets[*]})" >&2; exit 2; }
  read -r -d '' -a listed <<<"${sets[$name]}" || true
  packages+=("${listed[@]}")
done

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "This setup script needs a Debian or Ubuntu system (dpkg and apt-get)." >&2
  echo "Elsewhere install by hand: CMake 3.25+, Ninja, a C++20 compiler, GoogleTest and Qt 6 Widgets (Google Benchmark for the benchmarks)." >&2
  exit 1
fi

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm comes with node from some sources and as Debian's own package otherwise.
for name in "$@"; do
  case "$name" in web | web-bench | test) command -v npm >/dev/null 2>&1 || missing+=(npm) ;; esac
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=$(dirname "$0")/as-root.sh
  "$as_root" env DEBIAN_FRONTEND=noninteractive apt-get update
  "$as_root" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

tests_installed=
for name in "$@"; do
  case "$name" in
    web | test) [ -n "$tests_installed" ] || npm_packages web/tests; tests_installed=1 ;;
    web-bench) [ -n "$tests_installed" ] || npm_packages web/tests; tests_installed=1; npm_packages web/bench ;;
  esac
done
