# For each of TOOLS, makes a package of the build in BUILD_DIR with CPack's
# GENERATOR as if that tool were not installed (through WITHOUT_TOOL,
# testlaunchers/without-tool), and fails unless cpack fails and names the
# tool: without dpkg-architecture a .deb would be named for this machine
# rather than for its programs, and without dpkg-deb or zip it would keep
# what the machine put in it. Run as
#   cmake -DCPACK=<cpack> -DGENERATOR=DEB -DBUILD_DIR=<dir> "-DTOOLS=<a;b>"
#         -DWITHOUT_TOOL=<without-tool> -P checks/package_tools.cmake
cmake_minimum_required(VERSION 3.25)

set(out ${BUILD_DIR}/package-tools-check-${GENERATOR})
foreach(tool IN LISTS TOOLS)
  file(REMOVE_RECURSE ${out})
  execute_process(
    COMMAND ${WITHOUT_TOOL} ${tool} ${CPACK} -G ${GENERATOR} -B ${out}
      --config ${BUILD_DIR}/CPackConfig.cmake
    WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  string(REGEX REPLACE "[ \n]+" " " message "${log}")
  if(result EQUAL 0 OR NOT message MATCHES "CMake Error[^\n]* ${tool} \\(Debian: ")
    message(FATAL_ERROR
      "cpack -G ${GENERATOR} without ${tool} did not fail naming it (status ${result}):\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE ${out})
message(STATUS "cpack -G ${GENERATOR} stops and names each of ${TOOLS} when it is missing")
