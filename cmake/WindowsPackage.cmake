# SPDX-License-Identifier: MIT
# The program for Windows as one folder that runs on any 64-bit Windows 10 or
# 11 with nothing else installed, and the two packages CPack makes of it: a
# ZIP of the folder and an NSIS installer with a Start-menu entry and an
# uninstaller. Included by Packaging.cmake on Windows, before the CPack
# settings that all packages share (DebianPackage.cmake).
#
#   Kalvadur.exe                    the program, with MAINICON and its version information
#   Qt6*.dll, lib*.dll              Qt's DLLs and the compiler's run-time DLLs they need
#   platforms/qwindows.dll          Qt's windows platform plugin
#   styles/qwindowsvistastyle.dll   Qt's native style for Windows
#   translations/qtbase_hu.qm       Qt's own texts in Hungarian (Debian's qt6-translations-l10n)
#   fonts/                          the face that stands in for the layout's font (fonts.h)
#   qt.conf                         Qt's paths, relative to this folder
#   licenses/                       the licences of the program, Qt and the fonts

install(TARGETS kalvadur RUNTIME DESTINATION . RUNTIME_DEPENDENCY_SET kalvadur_dlls)
# Loaded at run time, so no link names them: Qt finds them in these folders
# beside the program.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin RUNTIME_DEPENDENCY_SET kalvadur_dlls
  LIBRARY DESTINATION platforms RUNTIME DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin RUNTIME_DEPENDENCY_SET kalvadur_dlls
    LIBRARY DESTINATION styles RUNTIME DESTINATION styles)
endif()

# The DLLs that the program and the plugins load, found where Qt and the
# compiler keep them: Qt's and the run-time's (lib*.dll); Windows' own are
# on every system.
set(kalvadur_dll_folders ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  cmake_path(GET runtime_path PARENT_PATH runtime_folder)
  list(APPEND kalvadur_dll_folders ${runtime_folder})
endforeach()
install(RUNTIME_DEPENDENCY_SET kalvadur_dlls DESTINATION .
  DIRECTORIES ${kalvadur_dll_folders}
  PRE_INCLUDE_REGEXES "^qt6[a-z]+\\.dll$" "^lib.*\\.dll$"
  PRE_EXCLUDE_REGEXES ".*")

# Qt looks for its plugins and translations relative to this folder, not to
# the prefix Qt was built for.
file(CONFIGURE OUTPUT ${kalvadur_packaging_binary}/qt.conf CONTENT "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${kalvadur_packaging_binary}/qt.conf DESTINATION .)

# Qt's Hungarian and the fonts come from the build machine's Debian packages;
# the Windows Qt has neither.
find_file(KALVADUR_QTBASE_HU qtbase_hu.qm PATHS ${QT_HOST_PATH}/share/qt6/translations NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${KALVADUR_QTBASE_HU} DESTINATION translations)
set(kalvadur_fonts)
foreach(face DejaVuSansCondensed DejaVuSansCondensed-Bold)
  find_file(KALVADUR_FONT_${face} ${face}.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND kalvadur_fonts ${KALVADUR_FONT_${face}})
endforeach()
install(FILES ${kalvadur_fonts} DESTINATION fonts)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME Kalvadur.txt)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licenses RENAME Qt.txt)
install(FILES /usr/share/doc/fonts-dejavu-extra/copyright DESTINATION licenses RENAME DejaVu.txt)

# --- ZIP and installer -------------------------------------------------------

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME Kalvadur-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kalvadur)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kalvadur)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# A 64-bit installer (Debian's NSIS has the amd64 stubs) for the 64-bit
# program, into the 64-bit Program Files.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-XTarget amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Kalvadur)
set(CPACK_NSIS_DISPLAY_NAME Kalvadur)
set(CPACK_NSIS_MUI_ICON ${kalvadur_ico_file})
set(CPACK_NSIS_MUI_UNIICON ${kalvadur_ico_file})
set(CPACK_NSIS_INSTALLED_ICON_NAME Kalvadur.exe)
# The Start-menu entry "Kalvadur" starts the program in the folder's top.
set(CPACK_PACKAGE_EXECUTABLES Kalvadur Kalvadur)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
