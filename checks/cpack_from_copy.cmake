# Runs cpack -G GENERATOR on the build in BUILD_DIR, from copies of its
# install script and CPack configuration (install_script.cmake), with the
# copies and the package in the current folder, so that nothing is written
# in the build tree, which an install as root may own; fails as cpack
# fails. Run as
#   cmake -DCPACK=<cpack> -DGENERATOR=<DEB|ZIP> -DBUILD_DIR=<dir>
#         -P checks/cpack_from_copy.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_script.cmake)

package_config_copy(${BUILD_DIR} ${CMAKE_CURRENT_BINARY_DIR}/config config)
execute_process(COMMAND ${CPACK} -G ${GENERATOR} --config ${config}
    -B ${CMAKE_CURRENT_BINARY_DIR}/packages
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G ${GENERATOR} failed (status ${result})")
endif()
