# SPDX-License-Identifier: MIT
# The program for Windows as one file, Kalvadur.exe, that runs on any 64-bit
# Windows 10 or 11 with nothing else installed, and the two packages CPack
# makes of it: a ZIP and an NSIS installer with a Start-menu entry and an
# uninstaller. Included by Packaging.cmake on Windows, after the settings
# that every package shares and before include(CPack).
#
#   Kalvadur.exe   the program, with MAINICON, its version information and its
#                  manifest; inside it, as Qt resources, the faces that stand
#                  in for the layout's font (fonts.h) and Qt's own texts in
#                  Hungarian; with the static Qt that scripts/build-qt-windows.sh
#                  builds, Qt, its windows platform plugin and style and the
#                  compiler's run-time too
#   licenses/      the licences of the program, Qt and the fonts
#
# With a shared Qt (a Windows developer's own), Qt's DLLs, its plugins and
# the compiler's run-time DLLs go beside the program instead.

install(TARGETS kalvadur RUNTIME_DEPENDENCY_SET kalvadur_dlls RUNTIME DESTINATION .)

# A static Qt (scripts/build-qt-windows.sh) is linked in with its default
# plugins, the windows platform plugin and the vista style, and the
# toolchain links the compiler's run-time in (-static). A shared Qt, a
# Windows developer's own, goes beside the program with its plugins.
get_target_property(kalvadur_qt_type Qt6::Core TYPE)
if(kalvadur_qt_type STREQUAL "STATIC_LIBRARY")
  # Qt's functions each in a section of their own: the link drops those the
  # program never reaches.
  target_link_options(kalvadur PRIVATE LINKER:--gc-sections)
else()
  # Qt's DLLs by their targets: CMake takes the names of DLLs in lower case,
  # which does not find Qt6Core.dll on a file system that tells case.
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME_DEPENDENCY_SET kalvadur_dlls
    RUNTIME DESTINATION .)
  # Loaded at run time, so no link names them: Qt finds them in these folders
  # beside the program (qt.conf).
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin RUNTIME_DEPENDENCY_SET kalvadur_dlls
    LIBRARY DESTINATION platforms RUNTIME DESTINATION platforms)
  if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin RUNTIME_DEPENDENCY_SET kalvadur_dlls
      LIBRARY DESTINATION styles RUNTIME DESTINATION styles)
  endif()
  file(CONFIGURE OUTPUT ${kalvadur_packaging_binary}/qt.conf CONTENT "[Paths]\nPrefix = .\nPlugins = .\n")
  install(FILES ${kalvadur_packaging_binary}/qt.conf DESTINATION .)
endif()

# The other DLLs that the program, Qt and the plugins load: with MinGW and a
# shared build, the compiler's run-time (lib*.dll), found where the compiler
# keeps it. Windows' own are on every system.
set(kalvadur_dll_folders "")
if(MINGW)
  foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
      OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    cmake_path(GET runtime_path PARENT_PATH runtime_folder)
    list(APPEND kalvadur_dll_folders ${runtime_folder})
  endforeach()
endif()
# Built elsewhere than on Windows, CMake reads the DLLs' imports with the
# cross binutils' objdump; on its own it would take the host's format.
if(CMAKE_CROSSCOMPILING)
  install(CODE "set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")")
endif()
install(RUNTIME_DEPENDENCY_SET kalvadur_dlls DESTINATION .
  DIRECTORIES ${kalvadur_dll_folders}
  PRE_INCLUDE_REGEXES "^lib.*\\.dll$"
  PRE_EXCLUDE_REGEXES ".*")

# A file of the build machine's, from Debian's packages: Qt's Hungarian and
# the fonts, which the Windows Qt lacks, and their licences. Built on Debian
# (cross-compiled), each must be there; built on Windows, what is missing is
# left out. Sets `found` to the file, or to nothing.
function(kalvadur_windows_file file)
  set(found "" PARENT_SCOPE)
  if(EXISTS ${file})
    set(found ${file} PARENT_SCOPE)
  elseif(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "${file} is missing (scripts/install-deps.sh windows installs it)")
  else()
    message(STATUS "Not in the Windows program: ${file}")
  endif()
endfunction()

# Inside the program, where fonts.cpp and qt_translations.cpp look first:
# :/fonts/ and :/translations/.
set(kalvadur_inside "")
foreach(face DejaVuSansCondensed DejaVuSansCondensed-Bold)
  kalvadur_windows_file(/usr/share/fonts/truetype/dejavu/${face}.ttf)
  if(found)
    set_source_files_properties(${found} PROPERTIES QT_RESOURCE_ALIAS fonts/${face}.ttf)
    list(APPEND kalvadur_inside ${found})
  endif()
endforeach()
kalvadur_windows_file(/usr/share/qt6/translations/qtbase_hu.qm)
if(found)
  set_source_files_properties(${found} PROPERTIES QT_RESOURCE_ALIAS translations/qtbase_hu.qm)
  list(APPEND kalvadur_inside ${found})
endif()
if(kalvadur_inside)
  # Compressed with zlib at its best: by default rcc stores a file as it is
  # unless compressing saves 70 %, and a font compresses to half.
  qt_add_resources(kalvadur kalvadur_windows_inside PREFIX / FILES ${kalvadur_inside}
    OPTIONS --compress-algo zlib --compress 9 --threshold 30)
endif()

# The faces', Qt's with the libraries it bundles, and MinGW-w64's, whose
# winpthreads is linked in.
foreach(licence fonts-dejavu-extra:DejaVu libqt6core6:Qt mingw-w64-x86-64-dev:MinGW-w64)
  string(REPLACE ":" ";" licence ${licence})
  list(GET licence 0 package)
  list(GET licence 1 name)
  kalvadur_windows_file(/usr/share/doc/${package}/copyright)
  if(found)
    install(FILES ${found} DESTINATION licenses RENAME ${name}.txt)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME Kalvadur.txt)

# --- ZIP and installer -------------------------------------------------------

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME Kalvadur-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kalvadur)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kalvadur)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The installer's script is the project's own (packaging/windows/
# NSIS.template.in), which CPack takes instead of its own where it finds one
# of that name on this path.
set(CPACK_MODULE_PATH ${kalvadur_packaging_source}/windows)
# A 64-bit installer (Debian's NSIS has the amd64 stubs; the script names
# them) for the 64-bit program, into the 64-bit Program Files.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Kalvadur)
set(CPACK_NSIS_DISPLAY_NAME Kalvadur)
set(CPACK_NSIS_MUI_ICON ${kalvadur_ico_file})
set(CPACK_NSIS_MUI_UNIICON ${kalvadur_ico_file})
# The program, whose file carries the icon: the Apps entry's icon, the
# Start-menu entry and the finish page's "Run Kalvadur".
set(CPACK_NSIS_INSTALLED_ICON_NAME Kalvadur.exe)
# CPack hands the script only its own variables, so what else it needs
# travels as these: the mutex that a running Kalvadur holds, and the
# copyright line of the licence for the installer's version information.
set(CPACK_KALVADUR_RUNNING_MUTEX ${KALVADUR_RUNNING_MUTEX})
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE CPACK_KALVADUR_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT CPACK_KALVADUR_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no copyright line for the installer's version information")
endif()
# The installer keeps its folder under this key (the script names it so),
# in HKLM. The test under wine reads it from registry-key.txt in the build
# folder.
set(kalvadur_registry_key "Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
file(CONFIGURE OUTPUT ${kalvadur_packaging_binary}/registry-key.txt CONTENT "${kalvadur_registry_key}\n")
