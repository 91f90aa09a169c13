# SPDX-License-Identifier: MIT
# The program for Windows as one folder that runs on any 64-bit Windows 10 or
# 11 with nothing else installed, and the two packages CPack makes of it: a
# ZIP of the folder and an NSIS installer with a Start-menu entry and an
# uninstaller. Included by Packaging.cmake on Windows, after the settings
# that every package shares and before include(CPack).
#
#   Kalvadur.exe                    the program, with MAINICON and its version information
#   Qt6*.dll, lib*.dll              Qt's DLLs and the compiler's run-time DLLs they need
#   platforms/qwindows.dll          Qt's windows platform plugin
#   styles/qwindowsvistastyle.dll   Qt's native style for Windows
#   translations/qtbase_hu.qm       Qt's own texts in Hungarian (Debian's qt6-translations-l10n)
#   fonts/                          the face that stands in for the layout's font (fonts.h)
#   qt.conf                         Qt's paths, relative to this folder
#   licenses/                       the licences of the program, Qt and the fonts

install(TARGETS kalvadur RUNTIME_DEPENDENCY_SET kalvadur_dlls RUNTIME DESTINATION .)
# Qt's DLLs by their targets: CMake takes the names of DLLs in lower case,
# which does not find Qt6Core.dll on a file system that tells case.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME_DEPENDENCY_SET kalvadur_dlls
  RUNTIME DESTINATION .)
# Loaded at run time, so no link names them: Qt finds them in these folders
# beside the program.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin RUNTIME_DEPENDENCY_SET kalvadur_dlls
  LIBRARY DESTINATION platforms RUNTIME DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin RUNTIME_DEPENDENCY_SET kalvadur_dlls
    LIBRARY DESTINATION styles RUNTIME DESTINATION styles)
endif()

# The other DLLs that the program, Qt and the plugins load: with MinGW, the
# compiler's run-time (lib*.dll), found where the compiler keeps it. Qt's are
# installed above; Windows' own are on every system.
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

# Qt looks for its plugins and translations relative to this folder, not to
# the prefix Qt was built for.
file(CONFIGURE OUTPUT ${kalvadur_packaging_binary}/qt.conf CONTENT "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${kalvadur_packaging_binary}/qt.conf DESTINATION .)

# Installs a file of the build machine's into the folder <destination> as
# <name>: Qt's Hungarian and the fonts from Debian's packages, which the
# Windows Qt lacks, and their licences. Built on Debian (cross-compiled),
# each must be there; built on Windows, what is missing is left out.
function(kalvadur_windows_file file destination name)
  if(EXISTS ${file})
    install(FILES ${file} DESTINATION ${destination} RENAME ${name})
  elseif(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "${file} is missing (scripts/install-deps.sh windows installs it)")
  else()
    message(STATUS "Not in the Windows folder: ${file}")
  endif()
endfunction()
kalvadur_windows_file(/usr/share/qt6/translations/qtbase_hu.qm translations qtbase_hu.qm)
foreach(face DejaVuSansCondensed DejaVuSansCondensed-Bold)
  kalvadur_windows_file(/usr/share/fonts/truetype/dejavu/${face}.ttf fonts ${face}.ttf)
endforeach()
kalvadur_windows_file(/usr/share/doc/fonts-dejavu-extra/copyright licenses DejaVu.txt)
kalvadur_windows_file(/usr/share/doc/libqt6core6/copyright licenses Qt.txt)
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
