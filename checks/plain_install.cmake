# Installs the build in BUILD_DIR with a plain cmake --install into a
# scratch prefix, and fails unless that holds exactly the files EXPECTED
# (paths in the prefix). Run as
#   cmake -DBUILD_DIR=<dir> "-DEXPECTED=<path;path>" -P checks/plain_install.cmake
cmake_minimum_required(VERSION 3.25)

set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR
    "cmake --install put in ${prefix}:\n  ${installed}\nnot:\n  ${expected}")
endif()
message(STATUS "cmake --install puts exactly ${EXPECTED}")
file(REMOVE_RECURSE ${prefix})
