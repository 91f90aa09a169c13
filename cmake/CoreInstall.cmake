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

# The pkg-config file finds the prefix from its own place, so that `cmake
# --install --prefix` may put it anywhere. A folder set as an absolute path
# stays as it is, and where the file's own folder is one, the prefix is the
# configured one.
set(kalvadur_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE ${kalvadur_pc_dir})
  set(kalvadur_pc_prefix ${CMAKE_INSTALL_PREFIX})
else()
  set(up .)
  cmake_path(RELATIVE_PATH up BASE_DIRECTORY ${kalvadur_pc_dir})
  cmake_path(NORMAL_PATH up)
  set(kalvadur_pc_prefix "\${pcfiledir}/${up}")
endif()
foreach(dir INCLUDEDIR LIBDIR)
  set(kalvadur_pc_${dir} "\${prefix}")
  cmake_path(APPEND kalvadur_pc_${dir} ${CMAKE_INSTALL_${dir}})  # an absolute folder replaces the prefix
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalvadur.pc.in ${PROJECT_BINARY_DIR}/package/kalvadur.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/kalvadur.pc DESTINATION ${kalvadur_pc_dir} COMPONENT development)
