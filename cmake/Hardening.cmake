# SPDX-License-Identifier: MIT
# Debian's hardening flags for every target of the project: stack protector,
# format-string checks, fortified C library calls where the code is
# optimised, and a read-only relocation table bound at start-up. Included
# before the sub-directories are added, so that every target inherits them.
# Not for WebAssembly, which has no stack protector run-time and no ELF
# relocations.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR WIN32 OR APPLE OR EMSCRIPTEN)
  return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# The C library's fortified functions need optimisation; a Debug build has none.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
