#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the browser edition with emscripten (the preset "web"): the core as
# WebAssembly and the static page, into one folder that needs nothing else,
# build-web/. Installs emscripten (and the web tests' packages) when they are
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web
werror=OFF
[ "${CI:-}" = true ] && werror=ON  # as in the native build: in CI a warning fails the build
cmake --preset web -DKALVADUR_WERROR="$werror" >/dev/null
cmake --build --preset web -j 2
echo "the page: $PWD/build-web/index.html"
