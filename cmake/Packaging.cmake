# SPDX-License-Identifier: MIT
# What a desktop expects around the program: its icon in the theme sizes, the
# install layout (program, desktop entry, icons, AppStream metadata), the
# Windows resources (MAINICON and the version information) and folder
# (WindowsPackage.cmake), and the packages built by CPack.
include(GNUInstallDirs)
# What is installed from here on is the program's; the core's library and
# headers are the component "development" (CoreInstall.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

set(KALVADUR_APP_ID hu.kalvadur.Kalvadur)
# Who makes it, in every package (and the Windows installer's registry key).
set(CPACK_PACKAGE_VENDOR "A Kalvadur fejlesztői")

set(kalvadur_packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(kalvadur_packaging_binary ${PROJECT_BINARY_DIR}/packaging)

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
  configure_file(${kalvadur_packaging_source}/windows/kalvadur.rc.in ${kalvadur_packaging_binary}/kalvadur.rc @ONLY)
  target_sources(kalvadur PRIVATE ${kalvadur_packaging_binary}/kalvadur.rc)
  set_source_files_properties(${kalvadur_packaging_binary}/kalvadur.rc TARGET_DIRECTORY kalvadur
    PROPERTIES OBJECT_DEPENDS ${kalvadur_ico_file})
  set_target_properties(kalvadur PROPERTIES WIN32_EXECUTABLE ON)
endif()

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

include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
