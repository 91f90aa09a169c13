# SPDX-License-Identifier: MIT
# 32-bit x86 Linux with Debian's cross compiler (g++-i686-linux-gnu), linked
# statically so that the programs need no 32-bit libraries on the host. Its
# long double is the x87 unit, and it has no 128-bit integers: the portable
# 128-by-64 division runs here.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KALVADUR_TRIPLE i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
