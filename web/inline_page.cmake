# SPDX-License-Identifier: MIT
# Writes the page as one file: the stylesheet and the scripts that index.html
# links go inside it, so that it loads with one read, from a server or from
# a file:// URL alike. Its Content-Security-Policy lets in exactly those
# inline scripts and that stylesheet, by their SHA-256 hashes.
#   cmake -DPAGE=index.html -DOUTPUT=out.html -DFILES="a/calculator.css|b/core.js|..." -P inline_page.cmake
# FILES are the paths of the linked files, each found in the page by its name.

# The base64 form of a hexadecimal digest, as a policy names a hash.
function(hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" digits)
  set(encoded "")
  # Three bytes (six hex digits) make four characters; a last short group is padded.
  foreach(at RANGE 0 ${digits} 6)
    if(at EQUAL digits)
      break()
    endif()
    string(SUBSTRING "${hex}000000" ${at} 6 group)
    math(EXPR value "0x${group}")
    math(EXPR left "${digits} - ${at}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${value} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 character)
      string(APPEND encoded "${character}")
    endforeach()
    if(left EQUAL 2)
      string(REGEX REPLACE "..$" "==" encoded "${encoded}")
    elseif(left EQUAL 4)
      string(REGEX REPLACE ".$" "=" encoded "${encoded}")
    endif()
  endforeach()
  set(${out} "${encoded}" PARENT_SCOPE)
endfunction()

file(READ "${PAGE}" page)
string(REPLACE "|" ";" files "${FILES}")
set(script_hashes "")
set(style_hashes "")
foreach(path IN LISTS files)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" content)
  if(name MATCHES "\\.css$")
    set(link "<link rel=\"stylesheet\" href=\"${name}\">")
    set(body "\n${content}")
    set(inline "<style>${body}</style>")
  else()
    set(link "<script src=\"${name}\"></script>")
    string(FIND "${content}" "</script" closing)
    if(NOT closing EQUAL -1)
      message(FATAL_ERROR "${name} holds \"</script\" and cannot go inside the page")
    endif()
    set(body "\n${content}")
    set(inline "<script>${body}</script>")
  endif()
  string(SHA256 digest "${body}")
  hex_to_base64("${digest}" hash)
  if(name MATCHES "\\.css$")
    string(APPEND style_hashes " 'sha256-${hash}'")
  else()
    string(APPEND script_hashes " 'sha256-${hash}'")
  endif()
  string(FIND "${page}" "${link}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the page does not link ${name} as ${link}")
  endif()
  string(REPLACE "${link}" "${inline}" page "${page}")
endforeach()

# Nothing from the network: the page's own scripts and stylesheet, the core
# compiled from the data: URL inside core.js, and from the page's own
# address its icons, its manifest and its service worker.
set(policy "default-src 'none'; script-src${script_hashes} 'wasm-unsafe-eval'; style-src${style_hashes}; ")
string(APPEND policy "connect-src data:; img-src 'self'; manifest-src 'self'; worker-src 'self'; ")
string(APPEND policy "base-uri 'none'; form-action 'none'")
string(REPLACE "@CONTENT_SECURITY_POLICY@" "${policy}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
