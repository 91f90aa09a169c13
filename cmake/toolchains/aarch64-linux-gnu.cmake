# SPDX-License-Identifier: MIT
# Linux on aarch64 with Debian's cross compiler (g++-aarch64-linux-gnu). Programs run
# under qemu-user with the target's libraries from /usr/aarch64-linux-gnu, so that
# ctest and gtest_discover_tests can start them without a binfmt handler.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KALVADUR_TRIPLE aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/aarch64-linux-gnu)
