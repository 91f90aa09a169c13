#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core as another project gets it: `cmake --install` of the component
# "development" into a fresh prefix must give the core's headers and nothing
# of the layers above it, the static library, the CMake package and the
# pkg-config file; then a small program (this folder) is built against that
# prefix, once with find_package(kalvadur CONFIG) and once with pkg-config,
# and run.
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
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" --component development >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

echo "What the prefix holds"
# The public headers, and none of the core's own nor of the layers above it.
installed=$(cd "$prefix/include" && find . -type f | sed 's|^\./||' | sort)
public="kalvadur/core/conversion/decimal_separator.h
kalvadur/core/conversion/extended_to_text.h
kalvadur/core/conversion/text_to_extended.h
kalvadur/core/displacement.h
kalvadur/core/extended/extended.h
kalvadur/core/extended/float_environment.h
kalvadur/core/failures/exceptions.h
kalvadur/core/failures/final_period.h"
[ "$installed" = "$public" ] || fail "the prefix's include/ holds
$installed
and not exactly
$public"
# Each compiles alone, with nothing before it.
for header in $public; do
  echo "#include <$header>" >"$work/alone.cpp"
  "$cxx" -std=c++20 -fsyntax-only -I"$prefix/include" "$work/alone.cpp" || fail "$header does not compile alone"
done
config=$(find "$prefix" -name kalvadur-config.cmake)
[ -n "$config" ] || fail "no kalvadur-config.cmake"
pc=$(find "$prefix" -name kalvadur.pc)
[ -n "$pc" ] || fail "no kalvadur.pc"
[ -n "$(find "$prefix" -name 'libkalvadur_core.a' -o -name 'kalvadur_core.lib')" ] || fail "no static library"

expected="343.47
EConvertError: 'abc' is not a valid floating point value"
check_output() {
  local shown
  shown=$("$1") || fail "$2: the program failed"
  [ "$shown" = "$expected" ] || fail "$2: the program wrote '$shown', not '$expected'"
  echo "  $2: built and ran"
}

echo "find_package(kalvadur CONFIG)"
if ! "$cmake" -S "$here" -B "$work/cmake" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$work/cmake.log" 2>&1 || ! "$cmake" --build "$work/cmake" >>"$work/cmake.log" 2>&1; then
  cat "$work/cmake.log" >&2
  fail "the CMake consumer did not build"
fi
check_output "$work/cmake/displacement" "CMake"

echo "pkg-config"
PKG_CONFIG_PATH=$(dirname "$pc")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046 # pkg-config's flags are words
"$cxx" -std=c++20 $(pkg-config --cflags kalvadur) "$here/main.cpp" $(pkg-config --libs kalvadur) -o "$work/displacement" ||
  fail "the pkg-config consumer did not build"
check_output "$work/displacement" "pkg-config"
echo "the installed core builds and runs from another project"
