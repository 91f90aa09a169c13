#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core on other processors, compilers and systems. For each target (listed
# below with its toolchain file in cmake/toolchains/) it builds the core, its
# tests and kalvadur_core_dump with the configure preset "cross" (optimised,
# warnings as errors, GoogleTest built from /usr/src/googletest for that
# target) in build-cross/<target>/, runs the tests on the target, runs the
# dump there and compares it byte for byte with native GCC's
# (build-cross/native/).
#
# The tests that compare with the processor's x87 unit skip themselves where
# there is none (aarch64, s390x) or only an emulator's (i686 under qemu): the
# one skip expected here. Any other skipped test fails the check.
#
# Usage: scripts/cross-check.sh [target...]   (default: all of them)
# Exits non-zero when a build or a test fails or a dump differs.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2
root=$PWD/build-cross
# Each target with its toolchain file; the native reference has none.
#   aarch64, s390x (big-endian): Linux, GCC cross compilers, run under qemu-user
#   i686: Linux, GCC, static: the 32-bit x87 path and the portable 128-by-64 division
#   windows: x86_64 MinGW-w64, static, run under wine with its own prefix
#   clang: x86_64 Linux, Clang -O3 -march=native
toolchains=(aarch64:aarch64-linux-gnu s390x:s390x-linux-gnu i686:i686-linux-gnu windows:x86_64-w64-mingw32
  clang:x86_64-linux-clang)
all_targets=("${toolchains[@]%%:*}")
toolchain_of() { printf '%s\n' "${toolchains[@]}" | sed -n "s/^$1://p"; }
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

scripts/install-deps.sh cross

for target in "${targets[@]}"; do
  [ -n "$(toolchain_of "$target")" ] || { echo "unknown target: $target (known: ${all_targets[*]})" >&2; exit 2; }
done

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

# The names of the tests that did not run, from ctest's log on standard input.
skipped_tests() { sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p'; }

# Configures, builds and tests one target; leaves its dump in
# build-cross/<target>/dump.txt. Called where a failure is tested for, so
# "set -e" does not act inside: each step returns on failure itself.
check_target() {
  local target=$1 dir=$root/$1 toolchain extra=()
  toolchain=$(toolchain_of "$target")
  [ -z "$toolchain" ] || extra+=(--toolchain "$PWD/cmake/toolchains/$toolchain.cmake")
  if [ "$target" = i686 ]; then
    if host_runs_i686; then
      extra+=(-DCMAKE_CROSSCOMPILING_EMULATOR=)
    else
      echo "this host cannot start 32-bit programs: i686 runs under qemu-i386"
      extra+=(-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-i386)
    fi
  fi
  if [ "$target" = windows ]; then prepare_wine; fi

  echo "== $target: build"
  cmake --preset cross -B "$dir" "${extra[@]}" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" || return 1

  echo "== $target: tests"
  # Under wine a test now and then loses its connection to the wine server
  # as an idle server shuts down ("recvmsg: Connection reset by peer"): such a
  # test runs once more. A real failure fails both times.
  local repeat=()
  if [ "$target" = windows ]; then repeat=(--repeat until-pass:2); fi
  ctest --test-dir "$dir" -j "$jobs" --timeout 600 --output-on-failure --no-tests=error "${repeat[@]}" |
    tee "$dir/ctest.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
  local skipped unexpected
  skipped=$(skipped_tests <"$dir/ctest.log")
  unexpected=$(grep -v 'VersusX87\|CorrectlyRoundedAgainstStrtold' <<<"$skipped" || true)
  if [ -n "$unexpected" ]; then
    echo "$target: these tests skipped, and only the x87 comparisons may:" >&2
    echo "$unexpected" >&2
    return 1
  fi
  if [ -n "$skipped" ]; then
    echo "$target: $(wc -l <<<"$skipped") x87 comparisons skipped, as expected where there is no x87 unit or only an emulator's"
  fi

  local dump=$dir/tests/kalvadur_core_dump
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
