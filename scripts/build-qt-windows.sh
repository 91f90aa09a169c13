#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds Qt for Windows x86_64 with Debian's MinGW-w64 from Debian's own
# qt6-base source package, the same version as the host's moc, uic and rcc,
# and prints the folder it is installed in on its standard output (what it
# does goes to standard error):
#
#   scripts/build-qt-windows.sh            build once, then print the folder
#   scripts/build-qt-windows.sh --print    print the folder, build nothing
#
# Exit code 77, with the reason on standard error, when Qt cannot be built
# on this machine (a tool or the release's apt sources missing), with
# --print too.
#
# Debian has no Qt for MinGW, and nothing may come from outside the
# distribution's archive, so the source comes through apt-get source with a
# deb-src list of this script's own, derived from the machine's apt sources
# (scripts/qt-source-list.sh): the machine's apt configuration is left alone.
#
# Only what the program uses is built (QtCore, QtGui, QtWidgets, the
# windows platform plugin and the vista style, without the features the
# program never touches), release, static, so that the program is one file.
# The result goes to ~/.cache/kalvadur/ (or $XDG_CACHE_HOME/kalvadur), in a
# folder named after the Qt version and a hash of everything that goes into
# the build, so that a machine builds it once and a changed recipe builds
# anew. It takes about 25 minutes on two cores; JOBS sets the jobs (2 by
# default), and the build runs at the lowest priority.
set -euo pipefail
# The folder alone on standard output, for callers that take it.
exec 3>&1 1>&2
here=$(dirname "$0")
cannot() {
  echo "${0##*/}: $*" >&2
  exit 77
}

jobs=${JOBS:-2}
triple=x86_64-w64-mingw32
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kalvadur
# The version of the host's tools, whose source is fetched: the Windows Qt
# must match the moc, uic and rcc that the program's build runs.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null || true)
[ -n "$version" ] || cannot "qt6-base-dev-tools is not installed (scripts/install-deps.sh windows)"
upstream=${version%%+*}
upstream=${upstream#*:}
compiler=$($triple-g++-posix -dumpfullversion 2>/dev/null || true)
[ -n "$compiler" ] || cannot "$triple-g++-posix is missing (scripts/install-deps.sh windows)"
# The host Qt's CMake packages, in the machine's multiarch folder.
host_cmake=$(dpkg-query -L qt6-base-dev 2>/dev/null | sed -n 's|/Qt6/Qt6Config\.cmake$||p' | head -1)
[ -n "$host_cmake" ] || cannot "qt6-base-dev is not installed (scripts/install-deps.sh windows)"

# Qt's CMake reads this toolchain: the POSIX-threads flavour of the compiler
# (std::thread and std::mutex, which Qt needs), libraries and headers only
# from the target's root, programs from the host.
toolchain="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
"

# The host Qt's tools run during the build. The third-party libraries come
# bundled in the source (nothing for MinGW in Debian). Qt is static, with the
# compiler's run-time linked in, optimised for size, each function in a
# section of its own so that the program's link keeps only what it reaches.
# The modules, widgets, image formats and text formats the program never
# touches are off, through Qt's own feature switches; what a widget it uses
# needs stays (the message box needs the check box, the line edit its
# context menu). So do those whose headers Qt's own sources include whatever
# the switches say: the main window and its tool bar (widgets/compat/
# removed_api.cpp), the file-system model (the QtWidgets module header) and
# the input dialog (the vista style). tabletevent is off because Debian's source leaves out the
# tablet headers (their licence); opengl stays on (dynamic, Windows'
# default), because the 6.4 windows platform plugin does not build without
# it.
unused=(
  sql network dbus printsupport concurrent xml testlib
  tabletevent movie pdf textodfwriter textmarkdownreader textmarkdownwriter
  gif jpeg ico systemtrayicon undocommand vulkan
  calendarwidget colordialog filedialog fontdialog fontcombobox progressdialog errormessage wizard
  mdiarea dockwidget statusbar toolbox treewidget tablewidget listwidget columnview undoview
  datawidgetmapper keysequenceedit lcdnumber dial splashscreen commandlinkbutton datetimeedit graphicsview
  syntaxhighlighter textbrowser
)
flags=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON
  -DFEATURE_optimize_size=ON
  -DFEATURE_gc_binaries=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_MANUAL_TESTS=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_libpng=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
)
for feature in "${unused[@]}"; do
  flags+=("-DFEATURE_$feature=OFF")
done
key=$(printf '%s\n' "$version" "$compiler" "$toolchain" "${flags[@]}" | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-mingw-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix" >&3
  exit 0
fi
# What the build needs besides the compiler and Qt's host tools.
for tool in apt-get dpkg-source cmake ninja flock; do
  command -v "$tool" >/dev/null 2>&1 || cannot "$tool is missing (scripts/install-deps.sh windows)"
done
sources=$("$here/qt-source-list.sh") || exit
if [ "${1:-}" = --print ]; then
  echo "$prefix" >&3
  exit 0
fi

# One build at a time (make windows and a test build may both ask); the
# second finds the first one's result.
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix" >&3
  exit 0
fi

work=$cache/qt-$upstream-mingw-$key.work
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d"
start=$(date +%s)

# deb-src entries for the archive the machine's Qt came from, read by apt
# from this list alone, with its own index files: the machine's apt
# configuration and index stay as they were.
: >"$work/apt/sources.list"
printf '%s\n' "$sources" >"$work/apt/sources.list.d/distribution.sources"
apt_options=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt"
  -o "Dir::Cache::archives=$work/apt/archives"
  -o "Debug::NoLocking=true"
  -o "APT::Sandbox::User=$(id -un)"
)
apt-get "${apt_options[@]}" update
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version")
# apt has checked each file against the signed index; dpkg-source unpacks
# it and applies Debian's patches.
(cd "$work" && dpkg-source --no-check -x qt6-base_*.dsc source >/dev/null)
printf '%s' "$toolchain" >"$work/toolchain.cmake"

nice -n 19 cmake -S "$work/source" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${flags[@]}"
nice -n 19 cmake --build "$work/build" -j "$jobs"
rm -rf "$prefix"
cmake --install "$work/build" --strip
printf '%s\n' "$version" "$compiler" "${flags[@]}" >"$prefix/.complete"
rm -rf "$work"

elapsed=$(($(date +%s) - start))
echo "Qt $upstream for Windows built in $((elapsed / 60)) min $((elapsed % 60)) s, $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix" >&3
