#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core on other processors, compilers and systems. For each target below
# it builds the core, its tests and kalvadur_core_dump (optimised, warnings as
# errors, in build-cross/<target>/, GoogleTest built there from
# /usr/src/googletest for that target), runs the tests on the target, runs the
# dump there and compares it byte for byte with the dump of native GCC.
#
#   aarch64  Linux, GCC cross compiler, run under qemu-user
#   s390x    Linux, big-endian, GCC cross compiler, run under qemu-user
#   i686     Linux, GCC cross compiler, static: the 32-bit x87 path and the
#            portable 128-by-64 division. Run on the host, where it can start
#            32-bit programs; else under qemu-i386, whose x87 is an emulation
#            that the x87 comparison tests detect and skip
#   windows  x86_64 MinGW-w64, static, run under wine with its own prefix
#   clang    x86_64 Linux, Clang -O3 -march=native
#
# Usage: scripts/cross-check.sh [target...]   (default: all of them)
# Exits non-zero when a build or a test fails or a dump differs.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2
root=$PWD/build-cross
all_targets=(aarch64 s390x i686 windows clang)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

scripts/install-deps.sh cross

toolchain_of() {
  case "$1" in
    aarch64) echo cmake/toolchains/aarch64-linux-gnu.cmake ;;
    s390x) echo cmake/toolchains/s390x-linux-gnu.cmake ;;
    i686) echo cmake/toolchains/i686-linux-gnu.cmake ;;
    windows) echo cmake/toolchains/x86_64-w64-mingw32.cmake ;;
    clang) echo cmake/toolchains/x86_64-linux-clang.cmake ;;
    native) echo "" ;;
    *) echo "unknown target: $1 (known: ${all_targets[*]})" >&2; return 1 ;;
  esac
}

# How a program of the target is started from the host.
run_on() {
  local target=$1; shift
  case "$target" in
    aarch64|s390x) "qemu-$target" -L "/usr/$target-linux-gnu" "$@" ;;
    i686) if host_runs_i686; then "$@"; else qemu-i386 "$@"; fi ;;
    windows) wine "$@" ;;
    *) "$@" ;;
  esac
}

# Wine keeps its state in a prefix of the target's own, made once; no
# Mono or Gecko installers, no debug chatter.
prepare_wine() {
  export WINEPREFIX=$root/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1 || true
    wineserver -w
  fi
}

# Whether this host starts 32-bit x86 programs (some virtual machines are
# built without that).
host_runs_i686() {
  local probe=$root/i686-probe
  printf 'int main(void) { return 0; }\n' >"$probe.c"
  i686-linux-gnu-gcc -static -o "$probe" "$probe.c" 2>/dev/null && "$probe" 2>/dev/null
}

# Configures, builds and tests one target; leaves its dump in
# build-cross/<target>/dump.txt. Called where a failure is tested for, so
# "set -e" does not act inside: each step returns on failure itself.
check_target() {
  local target=$1 dir=$root/$1 toolchain
  toolchain=$(toolchain_of "$target") || return 1
  local toolchain_args=()
  if [ -n "$toolchain" ]; then toolchain_args=(-DCMAKE_TOOLCHAIN_FILE="$PWD/$toolchain"); fi
  if [ "$target" = i686 ]; then
    if host_runs_i686; then
      toolchain_args+=(-DCMAKE_CROSSCOMPILING_EMULATOR=)
    else
      echo "this host cannot start 32-bit programs: i686 runs under qemu-i386"
      toolchain_args+=(-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-i386)
    fi
  fi
  if [ "$target" = windows ]; then prepare_wine; fi

  echo "== $target: GoogleTest"
  if ! find "$dir/googletest" -name GTestConfig.cmake 2>/dev/null | grep -q .; then
    cmake -S /usr/src/googletest -B "$dir/googletest-build" -G Ninja "${toolchain_args[@]}" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
      -DCMAKE_INSTALL_PREFIX="$dir/googletest" >"$dir.googletest.log" 2>&1 \
      && cmake --build "$dir/googletest-build" -j "$jobs" >>"$dir.googletest.log" 2>&1 \
      && cmake --install "$dir/googletest-build" >>"$dir.googletest.log" 2>&1 \
      || { tail -n 40 "$dir.googletest.log"; echo "FAILED: GoogleTest for $target" >&2; return 1; }
  fi
  local gtest_dir
  gtest_dir=$(dirname "$(find "$dir/googletest" -name GTestConfig.cmake | head -n 1)")

  echo "== $target: build"
  cmake -S . -B "$dir/build" -G Ninja "${toolchain_args[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DKALVADUR_GUI=OFF -DKALVADUR_BENCHMARKS=OFF -DKALVADUR_WERROR=ON -DGTest_DIR="$gtest_dir" >/dev/null || return 1
  cmake --build "$dir/build" -j "$jobs" || return 1

  echo "== $target: tests"
  # Under wine a test now and then loses its connection to the wine server
  # as an idle server shuts down ("recvmsg: Connection reset by peer"): such a
  # test runs once more. A real failure fails both times.
  local repeat=()
  if [ "$target" = windows ]; then repeat=(--repeat until-pass:2); fi
  ctest --test-dir "$dir/build" --output-on-failure -j "$jobs" --timeout 600 "${repeat[@]}" || return 1

  local dump=$dir/build/tests/kalvadur_core_dump
  if [ "$target" = windows ]; then dump=$dump.exe; fi
  run_on "$target" "$dump" >"$dir/dump.txt" || return 1
}

mkdir -p "$root"
start=$SECONDS
failed=()
check_target native || { echo "FAILED: the native reference build" >&2; exit 1; }
reference=$root/native/dump.txt
echo "native GCC dump: $(wc -l <"$reference") lines"
for target in "${targets[@]}"; do
  target_start=$SECONDS
  if ! check_target "$target"; then
    failed+=("$target (build or tests)")
  elif ! cmp -s "$reference" "$root/$target/dump.txt"; then
    echo "$target: the dump differs from native GCC's; first differences:" >&2
    diff "$reference" "$root/$target/dump.txt" | head -n 20 >&2 || true
    failed+=("$target (dump differs)")
  else
    echo "$target: tests passed, dump identical to native GCC's ($((SECONDS - target_start)) s)"
  fi
done
echo "cross check: ${#targets[@]} targets in $((SECONDS - start)) s"
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
