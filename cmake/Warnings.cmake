# SPDX-License-Identifier: MIT
# kalvadur_warnings: the project's warning set, as an interface target to link;
# with KALVADUR_WERROR, warnings in those targets are errors.
add_library(kalvadur_warnings INTERFACE)
if(MSVC)
  target_compile_options(kalvadur_warnings INTERFACE /W4 /permissive- /utf-8)
else()
  target_compile_options(kalvadur_warnings INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
endif()
if(KALVADUR_WERROR)
  if(MSVC)
    target_compile_options(kalvadur_warnings INTERFACE /WX)
  else()
    target_compile_options(kalvadur_warnings INTERFACE -Werror)
  endif()
endif()
