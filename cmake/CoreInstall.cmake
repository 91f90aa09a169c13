# SPDX-License-Identifier: MIT
# The core as a library for other projects: `cmake --install` puts its headers
# (include/kalvadur/core/..., the public ones only), the static library, a CMake package
# (find_package(kalvadur CONFIG), target kalvadur::core) and a pkg-config file
# into the prefix. They form the component "development", which the program's
# Debian package leaves out.
include(CMakePackageConfigHelpers)

set(kalvadur_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kalvadur)
install(TARGETS kalvadur_core EXPORT kalvadur_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(EXPORT kalvadur_targets NAMESPACE kalvadur:: FILE kalvadur-targets.cmake
  DESTINATION ${kalvadur_package_dir} COMPONENT development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/kalvadur-config.cmake.in
  ${PROJECT_BINARY_DIR}/package/kalvadur-config.cmake INSTALL_DESTINATION ${kalvadur_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/kalvadur-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/kalvadur-config.cmake ${PROJECT_BINARY_DIR}/package/kalvadur-config-version.cmake
  DESTINATION ${kalvadur_package_dir} COMPONENT development)

# The prefix is found from the file's own place, so that `cmake --install
# --prefix` may put it anywhere.
file(RELATIVE_PATH kalvadur_pc_prefix /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
string(REGEX REPLACE "/$" "" kalvadur_pc_prefix "${kalvadur_pc_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalvadur.pc.in ${PROJECT_BINARY_DIR}/package/kalvadur.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/kalvadur.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)
