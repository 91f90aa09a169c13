# SPDX-License-Identifier: MIT
# Linux on s390x with Debian's cross compiler (g++-s390x-linux-gnu). Programs run
# under qemu-user with the target's libraries from /usr/s390x-linux-gnu, so that
# ctest and gtest_discover_tests can start them without a binfmt handler.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(KALVADUR_TRIPLE s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x;-L;/usr/s390x-linux-gnu)
