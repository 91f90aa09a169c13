# SPDX-License-Identifier: MIT
# Tests that need tools outside the compiler (an X server, a Wayland
# compositor, Debian's checkers, emscripten, chromium) exit with 77 when one
# is missing: skipped on a developer's machine, a failure where every test
# must run (KALVADUR_REQUIRE_TEST_TOOLS, which CI turns on).

# kalvadur_tool_tests(<test>...)
function(kalvadur_tool_tests)
  if(NOT KALVADUR_REQUIRE_TEST_TOOLS)
    set_tests_properties(${ARGN} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endfunction()
