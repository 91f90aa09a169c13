# SPDX-License-Identifier: MIT
# Windows x86_64 with Debian's MinGW-w64 (g++-mingw-w64-x86-64), in its
# POSIX threads flavour (GoogleTest and Qt need std::mutex, which the win32
# flavour of GCC 12 lacks), linked statically so that no compiler DLL has to
# be found. Programs run under wine; the caller sets WINEPREFIX
# (scripts/cross-check.sh keeps one in the build folder).
#
# The program with its window (preset windows) links the static Qt of
# scripts/build-qt-windows.sh, and the run-time with it. A build over a
# shared Qt, whose DLLs use the compiler's run-time DLLs, sets
# KALVADUR_MINGW_SHARED_RUNTIME, so that the process holds one run-time, not
# a copy in the program beside the DLLs'.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KALVADUR_TRIPLE x86_64-w64-mingw32)
set(KALVADUR_COMPILER_SUFFIX -posix)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
if(NOT KALVADUR_MINGW_SHARED_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
