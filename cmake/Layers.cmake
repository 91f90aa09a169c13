# SPDX-License-Identifier: MIT
# Includes are written from the project root ("core/displacement.h"), but a
# layer must see only its own folder and those of the layers it links. So each
# layer's include root is a folder of the build tree that holds one link, to
# that layer's folder and nothing else: the core's users cannot reach
# "toolkit/..." even by mistake.

# kalvadur_layer_headers(<target> <folder>): <target> and those linking it
# include "<folder>/..." from <folder>'s own include root.
function(kalvadur_layer_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} RESULT failed SYMBOLIC)
  if(failed)
    # Windows without the right to make links: it still builds, unchecked.
    message(STATUS "No link for ${folder}/ (${failed}): its layering is not checked in this build")
    set(root ${PROJECT_SOURCE_DIR})
  endif()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()
