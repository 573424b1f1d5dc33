# Makes a package of the build in BUILD_DIR with CPack's GENERATOR (DEB or
# ZIP) in a scratch folder, and fails unless it holds each of EXPECTED
# (paths inside the package) and each of STRIPPED, those without symbols
# or debug information as OBJDUMP reads them. Run as
#   cmake -DCPACK=<cpack> -DGENERATOR=DEB -DBUILD_DIR=<dir>
#         "-DEXPECTED=<path;path>" -DOBJDUMP=<objdump> "-DSTRIPPED=<path;path>"
#         -P check_package.cmake
cmake_minimum_required(VERSION 3.25)

set(out ${BUILD_DIR}/package-check-${GENERATOR})
file(REMOVE_RECURSE ${out})
execute_process(
  COMMAND ${CPACK} -G ${GENERATOR} -B ${out} --config ${BUILD_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${BUILD_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G ${GENERATOR} failed:\n${log}")
endif()

if(GENERATOR STREQUAL "DEB")
  file(GLOB package ${out}/*.deb)
  execute_process(COMMAND dpkg-deb --contents ${package}
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  execute_process(COMMAND dpkg-deb --field ${package} Maintainer Description
    OUTPUT_VARIABLE fields)
  if(NOT fields MATCHES "Maintainer: [^\n]+<[^\n]+@[^\n]+>"
     OR NOT fields MATCHES "Description: [^\n]+\n [^\n]+")
    message(FATAL_ERROR "${package}: no maintainer or description:\n${fields}")
  endif()
else()
  file(GLOB package ${out}/*.zip)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${package}
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
endif()
if(NOT result EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cannot list the package made in ${out}")
endif()

foreach(path IN LISTS EXPECTED)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${path}")
  if(NOT listing MATCHES "${pattern}(\n|$)")
    message(FATAL_ERROR "${package} lacks ${path}; it holds:\n${listing}")
  endif()
endforeach()
set(contents ${out}/contents)
file(MAKE_DIRECTORY ${contents})
if(GENERATOR STREQUAL "DEB")
  execute_process(COMMAND dpkg-deb -x ${package} ${contents})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package}
    WORKING_DIRECTORY ${contents})
endif()
foreach(path IN LISTS STRIPPED)
  file(GLOB program ${contents}/${path} ${contents}/*/${path})
  execute_process(COMMAND ${OBJDUMP} --syms --section-headers ${program}
    OUTPUT_VARIABLE headers RESULT_VARIABLE result)
  string(REGEX REPLACE ".*SYMBOL TABLE:" "" symbols "${headers}")
  string(STRIP "${symbols}" symbols)
  if(NOT result EQUAL 0 OR headers MATCHES "[ \t]\.debug"
     OR NOT symbols MATCHES "^(no symbols)?$")
    message(FATAL_ERROR "${package}: ${path} is not stripped:\n${headers}")
  endif()
endforeach()
message(STATUS "${package} holds ${EXPECTED}; ${STRIPPED} stripped")
file(REMOVE_RECURSE ${out})
