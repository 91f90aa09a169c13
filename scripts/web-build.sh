#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the browser edition with emscripten: the core as WebAssembly and the
# static page, into one folder that needs nothing else (build-web/).
#
#   scripts/web-build.sh [BUILD_DIR [PAGE_DIR]]   defaults: build-wasm build-web
# Installs emscripten (and the web tests' packages) when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-wasm}
page=${2:-build-web}
case "$page" in /*) ;; *) page="$PWD/$page" ;; esac

scripts/install-deps.sh web
# Debian's emscripten finds its acorn module there, whichever node is first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
werror=OFF
[ "${CI:-}" = true ] && werror=ON  # as in the native build: in CI a warning fails the build
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALVADUR_WERROR="$werror" \
  -DKALVADUR_GUI=OFF -DKALVADUR_TESTS=OFF -DKALVADUR_BENCHMARKS=OFF -DKALVADUR_WEB_OUTPUT="$page" >/dev/null
cmake --build "$build" -j 2
echo "the page: $page/index.html"
