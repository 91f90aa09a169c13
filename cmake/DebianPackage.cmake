# SPDX-License-Identifier: MIT
# What a Debian system expects of an installed program besides the program
# itself: the licence as a machine-readable copyright file, the changelog and
# the manual page, compressed as Debian compresses them; and the Debian
# package built by CPack. Included by Packaging.cmake on Linux, after the
# program's own install rules and the settings that every package shares.

# There is no mailing address yet; the reserved .invalid domain says so
# instead of naming a host that nobody reads.
set(KALVADUR_PACKAGE_MAINTAINER "Kalvadur developers <developers@kalvadur.invalid>")

# Compresses a file as Debian does (gzip -9n: best compression, no name or
# time stamp, so the same input gives the same bytes).
function(kalvadur_gzip input output)
  find_program(KALVADUR_GZIP gzip REQUIRED)
  execute_process(COMMAND ${KALVADUR_GZIP} -9n -c INPUT_FILE ${input} OUTPUT_FILE ${output}
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(kalvadur_doc_binary ${PROJECT_BINARY_DIR}/packaging/doc)
file(MAKE_DIRECTORY ${kalvadur_doc_binary})

# --- copyright: the licence text of LICENSE in Debian's machine-readable format
# From the permission notice on, each line indented and an empty one as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(FIND "${license_text}" "Permission is hereby granted" body)
if(body EQUAL -1)
  message(FATAL_ERROR "LICENSE has no MIT permission notice to put into the package's copyright file")
endif()
string(SUBSTRING "${license_text}" ${body} -1 license_text)
string(STRIP "${license_text}" license_text)
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text " ${license_text}")
string(APPEND license_text "\n")
file(READ ${kalvadur_packaging_source}/debian/copyright.in copyright_head)
string(CONFIGURE "${copyright_head}" copyright_head @ONLY)
file(CONFIGURE OUTPUT ${kalvadur_doc_binary}/copyright CONTENT "${copyright_head}${license_text}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${kalvadur_packaging_source}/debian/copyright.in)

# --- changelog.gz: its newest entry must be this version
file(STRINGS ${kalvadur_packaging_source}/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^kalvadur \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${changelog_head}', not with an entry for ${PROJECT_VERSION}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kalvadur_packaging_source}/debian/changelog)
kalvadur_gzip(${kalvadur_packaging_source}/debian/changelog ${kalvadur_doc_binary}/changelog.gz)

# --- the manual page, also under the program file's name
configure_file(${kalvadur_packaging_source}/kalvadur.1.in ${kalvadur_doc_binary}/kalvadur.1 @ONLY)
kalvadur_gzip(${kalvadur_doc_binary}/kalvadur.1 ${kalvadur_doc_binary}/kalvadur.1.gz)
file(CREATE_LINK kalvadur.1.gz ${kalvadur_doc_binary}/Kalvadur.1.gz SYMBOLIC)

install(FILES ${kalvadur_doc_binary}/copyright ${kalvadur_doc_binary}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalvadur)
install(FILES ${kalvadur_doc_binary}/kalvadur.1.gz ${kalvadur_doc_binary}/Kalvadur.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The compiler's version notes (.comment) say nothing to a user; CPack's strip
# leaves them, so they are removed from the installed program here.
if(CMAKE_OBJCOPY)
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:kalvadur>\"
    COMMAND_ERROR_IS_FATAL ANY)")
endif()

# --- Debian package ---------------------------------------------------------

set(CPACK_PACKAGE_CONTACT "${KALVADUR_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kalvadur_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KALVADUR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come by name from dpkg-shlibdeps; Qt's
# platform plugins are loaded at run time, so that package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The fonts the window's layout asks for, Qt's platform for Wayland desktops
# (without it the program runs there through XWayland), and Qt's translations
# of its own texts (without them its menus are in English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-wayland, qt6-translations-l10n")
