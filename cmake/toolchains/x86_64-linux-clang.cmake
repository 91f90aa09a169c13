# SPDX-License-Identifier: MIT
# The host, x86_64 Linux, with Clang, optimised for this very processor: a
# second compiler's view of the same code, with whatever instructions
# -march=native allows.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -march=native)
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O3 -DNDEBUG")
