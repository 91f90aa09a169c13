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

# The quick loop (the presets "quick") runs the tests labelled "quick": the
# core's and the window's offscreen suites, which need no display or other
# tools. kalvadur_quick_programs(<target>...) names the programs they run;
# the target kalvadur_quick_programs builds them and what they depend on,
# and nothing else: no other test's program, and never another edition.
add_custom_target(kalvadur_quick_programs)
function(kalvadur_quick_programs)
  add_dependencies(kalvadur_quick_programs ${ARGN})
endfunction()
