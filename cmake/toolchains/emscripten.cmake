# SPDX-License-Identifier: MIT
# WebAssembly with emscripten (Debian's, or any on PATH): its own toolchain
# file, found where em-config says emscripten lives, as emcmake would.
find_program(KALVADUR_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND ${KALVADUR_EM_CONFIG} EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE KALVADUR_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${KALVADUR_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
# Its link step runs node scripts that need acorn, which Debian keeps among
# its own node modules: found there whichever node runs them.
if(EXISTS /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
