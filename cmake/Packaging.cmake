# SPDX-License-Identifier: MIT
# What a desktop expects around the program: its icon in the theme sizes, the
# install layout (program, desktop entry, icons, AppStream metadata), the
# Windows resources (MAINICON and the version information) and the Debian
# package built by CPack.
include(GNUInstallDirs)

set(KALVADUR_APP_ID hu.kalvadur.Kalvadur)

set(kalvadur_packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(kalvadur_packaging_binary ${PROJECT_BINARY_DIR}/packaging)

# --- The icon, from the pixel pictures the program compiles in --------------

add_executable(kalvadur_export_icons ${kalvadur_packaging_source}/icons/export_icons.cpp)
target_link_libraries(kalvadur_export_icons PRIVATE Qt6::Gui kalvadur_warnings)

set(kalvadur_icon_theme_dir ${kalvadur_packaging_binary}/hicolor)
set(kalvadur_ico_file ${kalvadur_packaging_binary}/Kalvadur.ico)
# Every size the pixel icon is drawn in (mainicon-<size>.xpm) becomes a theme size.
file(GLOB kalvadur_icon_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/mainicon-*.xpm)
if(NOT kalvadur_icon_pictures)
  message(FATAL_ERROR "No pixel icon found: resources/icons/mainicon-<size>.xpm")
endif()
list(SORT kalvadur_icon_pictures COMPARE NATURAL)
set(kalvadur_icon_pngs)
foreach(picture IN LISTS kalvadur_icon_pictures)
  string(REGEX REPLACE ".*mainicon-([0-9]+)\\.xpm$" "\\1" size ${picture})
  list(APPEND kalvadur_icon_pngs ${kalvadur_icon_theme_dir}/${size}x${size}/apps/${KALVADUR_APP_ID}.png)
endforeach()

# On Windows the Qt DLLs are rarely on PATH at build time.
set(kalvadur_with_qt_on_path)
if(WIN32)
  set(kalvadur_with_qt_on_path ${CMAKE_COMMAND} -E env --modify PATH=path_list_prepend:$<TARGET_FILE_DIR:Qt6::Core>)
endif()

add_custom_command(
  OUTPUT ${kalvadur_ico_file} ${kalvadur_icon_pngs}
  COMMAND ${kalvadur_with_qt_on_path} $<TARGET_FILE:kalvadur_export_icons>
          ${kalvadur_ico_file} ${kalvadur_icon_theme_dir} ${KALVADUR_APP_ID} ${kalvadur_icon_pictures}
  DEPENDS kalvadur_export_icons ${kalvadur_icon_pictures}
  COMMENT "Writing the icon as PNG files and as an .ico file"
  VERBATIM)
add_custom_target(kalvadur_icons ALL DEPENDS ${kalvadur_ico_file} ${kalvadur_icon_pngs})

# Takes the README's screenshot (scripts/screenshot.sh); built only on request.
add_executable(kalvadur_grab_window EXCLUDE_FROM_ALL ${kalvadur_packaging_source}/tools/grab_window.cpp)
target_link_libraries(kalvadur_grab_window PRIVATE Qt6::Gui kalvadur_warnings)

# --- Windows: a GUI program with its icon and version information ------------

if(WIN32)
  set(KALVADUR_ICO_FILE ${kalvadur_ico_file})
  configure_file(${kalvadur_packaging_source}/windows/kalvadur.rc.in ${kalvadur_packaging_binary}/kalvadur.rc @ONLY)
  target_sources(kalvadur PRIVATE ${kalvadur_packaging_binary}/kalvadur.rc)
  set_source_files_properties(${kalvadur_packaging_binary}/kalvadur.rc TARGET_DIRECTORY kalvadur
    PROPERTIES OBJECT_DEPENDS ${kalvadur_ico_file})
  set_target_properties(kalvadur PROPERTIES WIN32_EXECUTABLE ON)
  add_dependencies(kalvadur kalvadur_icons)
endif()

# --- Install layout ---------------------------------------------------------

install(TARGETS kalvadur RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
    file(RELATIVE_PATH theme_path ${kalvadur_icon_theme_dir} ${png})
    get_filename_component(theme_dir ${theme_path} DIRECTORY)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${theme_dir})
  endforeach()
  install(FILES ${kalvadur_packaging_source}/icons/${KALVADUR_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
