# SPDX-License-Identifier: MIT
# Writes the page as one file: the stylesheet, the scripts and the WebAssembly
# module that index.html links go inside it, so that it loads with one read,
# from a server or from a file:// URL alike. Its Content-Security-Policy lets
# in exactly those inline scripts and that stylesheet, by their SHA-256
# hashes; the module is base64 in a data block, which runs no code.
#   cmake -DPAGE=index.html -DOUTPUT=out.html -DFILES="a/calculator.css|b/core.wasm|b/core.js|..." -P inline_page.cmake
# FILES are the paths of the linked files, each found in the page by its name.

# The base64 form of hexadecimal digits: a policy's hash, the page's module.
function(hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  # Three bytes (six hex digits) make four characters; a last short group is
  # filled with zeros, and its characters that stand for no byte become "=".
  string(LENGTH "${hex}" digits)
  math(EXPR short "${digits} % 6")
  if(short EQUAL 2)
    string(APPEND hex "0000")
  elseif(short EQUAL 4)
    string(APPEND hex "00")
  endif()
  # Split once: taking each group out of the whole text would copy it every time.
  string(REGEX MATCHALL "......" groups "${hex}")
  set(encoded "")
  foreach(group IN LISTS groups)
    math(EXPR value "0x${group}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${value} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 character)
      string(APPEND encoded "${character}")
    endforeach()
  endforeach()
  if(short EQUAL 2)
    string(REGEX REPLACE "..$" "==" encoded "${encoded}")
  elseif(short EQUAL 4)
    string(REGEX REPLACE ".$" "=" encoded "${encoded}")
  endif()
  set(${out} "${encoded}" PARENT_SCOPE)
endfunction()

file(READ "${PAGE}" page)
string(REPLACE "|" ";" files "${FILES}")
set(script_hashes "")
set(style_hashes "")
foreach(path IN LISTS files)
  get_filename_component(name "${path}" NAME)
  if(name MATCHES "\\.wasm$")
    # The module in base64, in a data block that the browser never runs: the
    # page's script compiles it.
    set(link "<script id=\"coreBinary\" type=\"application/wasm\" src=\"${name}\"></script>")
    file(READ "${path}" content HEX)
    hex_to_base64("${content}" encoded)
    set(inline "<script id=\"coreBinary\" type=\"application/wasm\">${encoded}</script>")
  else()
    file(READ "${path}" content)
    set(body "\n${content}")
    string(SHA256 digest "${body}")
    hex_to_base64("${digest}" hash)
    if(name MATCHES "\\.css$")
      set(link "<link rel=\"stylesheet\" href=\"${name}\">")
      set(inline "<style>${body}</style>")
      string(APPEND style_hashes " 'sha256-${hash}'")
    else()
      set(link "<script src=\"${name}\"></script>")
      string(FIND "${content}" "</script" closing)
      if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${name} holds \"</script\" and cannot go inside the page")
      endif()
      set(inline "<script>${body}</script>")
      string(APPEND script_hashes " 'sha256-${hash}'")
    endif()
  endif()
  string(FIND "${page}" "${link}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the page does not link ${name} as ${link}")
  endif()
  string(REPLACE "${link}" "${inline}" page "${page}")
endforeach()

# Nothing from the network: the page's own scripts and stylesheet, the core
# compiled from the page's own bytes, and from the page's own address its
# icons, its manifest and its service worker.
set(policy "default-src 'none'; script-src${script_hashes} 'wasm-unsafe-eval'; style-src${style_hashes}; ")
string(APPEND policy "img-src 'self'; manifest-src 'self'; worker-src 'self'; ")
string(APPEND policy "base-uri 'none'; form-action 'none'")
string(REPLACE "@CONTENT_SECURITY_POLICY@" "${policy}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
