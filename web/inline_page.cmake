# SPDX-License-Identifier: MIT
# Writes the page as one file: the stylesheet and the scripts that index.html
# links go inside it, so that it loads with one read, from a server or from
# a file:// URL alike.
#   cmake -DPAGE=index.html -DOUTPUT=out.html -DFILES="a/calculator.css|b/core.js|..." -P inline_page.cmake
# FILES are the paths of the linked files, each found in the page by its name.
file(READ "${PAGE}" page)
string(REPLACE "|" ";" files "${FILES}")
foreach(path IN LISTS files)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" content)
  if(name MATCHES "\\.css$")
    set(link "<link rel=\"stylesheet\" href=\"${name}\">")
    set(inline "<style>\n${content}</style>")
  else()
    set(link "<script src=\"${name}\"></script>")
    string(FIND "${content}" "</script" closing)
    if(NOT closing EQUAL -1)
      message(FATAL_ERROR "${name} holds \"</script\" and cannot go inside the page")
    endif()
    set(inline "<script>\n${content}</script>")
  endif()
  string(FIND "${page}" "${link}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the page does not link ${name} as ${link}")
  endif()
  string(REPLACE "${link}" "${inline}" page "${page}")
endforeach()
file(WRITE "${OUTPUT}" "${page}")
