# SPDX-License-Identifier: MIT
# What the toolchain files for Debian's cross compilers share: the compilers
# named after the target triple, and libraries, headers and packages looked
# for only under the target's own root (/usr/<triple>), programs on the host.
# The including file sets KALVADUR_TRIPLE (and, for the compilers' names,
# KALVADUR_COMPILER_SUFFIX if any) and CMAKE_SYSTEM_NAME/PROCESSOR.
set(CMAKE_C_COMPILER ${KALVADUR_TRIPLE}-gcc${KALVADUR_COMPILER_SUFFIX})
set(CMAKE_CXX_COMPILER ${KALVADUR_TRIPLE}-g++${KALVADUR_COMPILER_SUFFIX})
set(CMAKE_FIND_ROOT_PATH /usr/${KALVADUR_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
