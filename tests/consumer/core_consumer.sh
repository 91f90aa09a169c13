#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core as another project gets it: `cmake --install` of the component
# "development" must give the core's headers and nothing of the layers above
# it, the static library, the CMake package and the pkg-config file; then a
# small program (this folder) is built against them, once with
# find_package(kalvadur CONFIG) and once with pkg-config, and run. Twice: the
# build BUILD-DIR installed into a fresh prefix, and the core alone
# configured with an absolute library folder outside its prefix. Then the
# sources added to the consumer's own build with add_subdirectory.
#
#   core_consumer.sh BUILD-DIR CMAKE GENERATOR CXX-COMPILER
# Exit code 77 (skipped) without pkg-config.
set -euo pipefail

build=$1
cmake=$2
generator=$3
cxx=$4
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/desktop.sh"
require_tools pkg-config

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The public headers, and none of the core's own nor of the layers above it.
public="kalvadur/core/conversion/decimal_separator.h
kalvadur/core/conversion/extended_to_text.h
kalvadur/core/conversion/text_to_extended.h
kalvadur/core/displacement.h
kalvadur/core/extended/extended.h
kalvadur/core/extended/float_environment.h
kalvadur/core/failures/exceptions.h
kalvadur/core/failures/final_period.h"
expected="343.47
EConvertError: 'abc' is not a valid floating point value"

check_output() {
  local shown
  shown=$("$1") || fail "$2: the program failed"
  [ "$shown" = "$expected" ] || fail "$2: the program wrote '$shown', not '$expected'"
  pass "$2: built and ran"
}

# Runs a command with its output kept aside, and shown if it fails.
quietly() { "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; return 1; }; }

# Checks what an install holds and builds the consumer against it both ways:
#   check_install NAME PREFIX [LIBRARY-FOLDER]
# where the library, the CMake package and the pkg-config file are under the
# library folder, which find_package is then pointed to, else under PREFIX.
check_install() {
  local name=$1 prefix=$2 folders=("${@:2}") cmake_hint=(-DCMAKE_PREFIX_PATH="$2") installed config pc
  echo "$name"
  installed=$(cd "$prefix/include" && find . -type f | sed 's|^\./||' | sort)
  [ "$installed" = "$public" ] || fail "the prefix's include/ holds
$installed
and not exactly
$public"
  # Each compiles alone, with nothing before it.
  for header in $public; do
    echo "#include <$header>" >"$work/alone.cpp"
    "$cxx" -std=c++20 -fsyntax-only -I"$prefix/include" "$work/alone.cpp" || fail "$header does not compile alone"
  done
  config=$(find "${folders[@]}" -name kalvadur-config.cmake)
  [ -n "$config" ] || fail "no kalvadur-config.cmake"
  pc=$(find "${folders[@]}" -name kalvadur.pc)
  [ -n "$pc" ] || fail "no kalvadur.pc"
  [ -n "$(find "${folders[@]}" -name 'libkalvadur_core.a' -o -name 'kalvadur_core.lib')" ] || fail "no static library"
  [ $# -lt 3 ] || cmake_hint=(-Dkalvadur_DIR="$(dirname "$config")")

  quietly "$cmake" -S "$here" -B "$work/$name/cmake" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" "${cmake_hint[@]}" &&
    quietly "$cmake" --build "$work/$name/cmake" || fail "the CMake consumer did not build"
  check_output "$work/$name/cmake/displacement" "find_package(kalvadur CONFIG)"

  export PKG_CONFIG_PATH=${pc%/*}
  # shellcheck disable=SC2046 # pkg-config's flags are words
  "$cxx" -std=c++20 $(pkg-config --cflags kalvadur) "$here/main.cpp" $(pkg-config --libs kalvadur) \
    -o "$work/$name/displacement" || fail "the pkg-config consumer did not build"
  check_output "$work/$name/displacement" "pkg-config"
}

quietly "$cmake" --install "$build" --prefix "$work/prefix" --component development || fail "cmake --install failed"
check_install relocated "$work/prefix"

# The core alone, its library folder an absolute path beside the prefix.
absolute=$work/absolute
quietly "$cmake" -S "$here/../.." -B "$absolute/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DKALVADUR_GUI=OFF \
  -DKALVADUR_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$absolute/prefix" -DCMAKE_INSTALL_LIBDIR="$absolute/libraries" &&
  quietly "$cmake" --build "$absolute/build" && quietly "$cmake" --install "$absolute/build" --component development ||
  fail "the core with an absolute CMAKE_INSTALL_LIBDIR did not build and install"
check_install absolute "$absolute/prefix" "$absolute/libraries"

# The sources inside another project's build: the core alone. Qt and
# GoogleTest are barred from the search, so that asking for either fails;
# the consumer's build has none of our tests, options or other layers.
echo "add_subdirectory"
inside=$work/inside
quietly "$cmake" -S "$here" -B "$inside" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCORE_SOURCE_DIR="$here/../.." -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON &&
  quietly "$cmake" --build "$inside" || fail "the consumer over the sources did not build"
check_output "$inside/displacement" "add_subdirectory"
! grep -q '^KALVADUR_' "$inside/CMakeCache.txt" || fail "the consumer's cache has options of ours:
$(grep '^KALVADUR_' "$inside/CMakeCache.txt")"
[ ! -e "$inside/kalvadur/toolkit" ] && [ ! -e "$inside/kalvadur/tests" ] || fail "the consumer's build has layers above the core"
pass "the core alone, without Qt, GoogleTest, our tests or our options"
echo "$passed passed"
