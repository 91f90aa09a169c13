# SPDX-License-Identifier: MIT
# What a desktop expects around the program: its icon in the theme sizes, the
# install layout (program, desktop entry, icons, AppStream metadata), the
# Windows resources (MAINICON and the version information), and the packages
# built by CPack: what they share is here, the Debian package's own in
# DebianPackage.cmake, the Windows folder and installer in
# WindowsPackage.cmake.
include(GNUInstallDirs)
# What is installed from here on is the program's; the core's library and
# headers are the component "development" (CoreInstall.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

set(KALVADUR_APP_ID hu.kalvadur.Kalvadur)

set(kalvadur_packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(kalvadur_packaging_binary ${PROJECT_BINARY_DIR}/packaging)
# The licence's copyright line, for the Windows version information.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE KALVADUR_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

# --- The icon, as drawn by resources/icons/draw_mainicon.py ------------------

set(kalvadur_icon_source ${PROJECT_SOURCE_DIR}/resources/icons)
set(kalvadur_ico_file ${kalvadur_icon_source}/kalvadur.ico)
# Every size the icon is drawn in (mainicon-<size>.png) becomes a theme size.
file(GLOB kalvadur_icon_pngs CONFIGURE_DEPENDS ${kalvadur_icon_source}/mainicon-*.png)
if(NOT kalvadur_icon_pngs)
  message(FATAL_ERROR "No pixel icon found: resources/icons/mainicon-<size>.png")
endif()

# --- Windows: a GUI program with its icon and version information ------------

if(WIN32)
  set(KALVADUR_ICO_FILE ${kalvadur_ico_file})
  set(KALVADUR_MANIFEST_FILE ${kalvadur_packaging_binary}/Kalvadur.exe.manifest)
  configure_file(${kalvadur_packaging_source}/windows/kalvadur.manifest.in ${KALVADUR_MANIFEST_FILE} @ONLY)
  configure_file(${kalvadur_packaging_source}/windows/kalvadur.rc.in ${kalvadur_packaging_binary}/kalvadur.rc @ONLY)
  target_sources(kalvadur PRIVATE ${kalvadur_packaging_binary}/kalvadur.rc)
  set_source_files_properties(${kalvadur_packaging_binary}/kalvadur.rc TARGET_DIRECTORY kalvadur
    PROPERTIES OBJECT_DEPENDS "${kalvadur_ico_file};${KALVADUR_MANIFEST_FILE}")
  set_target_properties(kalvadur PROPERTIES WIN32_EXECUTABLE ON)
endif()

# --- What every package shares ---------------------------------------------

set(CPACK_PACKAGE_NAME kalvadur)
# Who makes it, in every package (and the Windows installer's registry key).
set(CPACK_PACKAGE_VENDOR "A Kalvadur fejlesztői")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kalvadur computes the swept volume of a piston engine from its bore, its"
  "stroke and its number of cylinders, and shows it in cubic centimetres,"
  "rounded to hundredths. Every number is an 80-bit extended-precision value"
  "computed in software, so the result is the same bit for bit on every"
  "processor. The window has a Hungarian interface.")
set(CPACK_STRIP_FILES ON)
# The program only: a user of the calculator has no use for the core's headers.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};program;/")

# --- Install layout ---------------------------------------------------------

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
else()
  install(TARGETS kalvadur RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
  # The command is typed in lower case; the file keeps its capital, which
  # gives the window its title.
  file(MAKE_DIRECTORY ${kalvadur_packaging_binary}/command)
  file(CREATE_LINK Kalvadur ${kalvadur_packaging_binary}/command/kalvadur SYMBOLIC)
  install(FILES ${kalvadur_packaging_binary}/command/kalvadur DESTINATION ${CMAKE_INSTALL_BINDIR})

  install(FILES ${kalvadur_packaging_source}/${KALVADUR_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${kalvadur_packaging_source}/${KALVADUR_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(png IN LISTS kalvadur_icon_pngs)
    string(REGEX REPLACE ".*mainicon-([0-9]+)\\.png$" "\\1" size ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KALVADUR_APP_ID}.png)
  endforeach()
  install(FILES ${kalvadur_packaging_source}/icons/${KALVADUR_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
endif()
include(CPack)
