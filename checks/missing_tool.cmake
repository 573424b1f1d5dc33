# For each of TOOLS, configures the sources in SOURCE_DIR afresh, as the
# build in BUILD_DIR was (its toolchain file, TOOLCHAIN, unless empty), as
# if that tool were not installed (through WITHOUT_TOOL,
# testlaunchers/without-tool), and fails unless the configuration fails and
# names the tool: a build that went on without it would lack what the tool
# makes. Run as
#   cmake -DSOURCE_DIR=<dir> -DBUILD_DIR=<dir> -DTOOLCHAIN=<file>
#         "-DTOOLS=<a;b>" -DWITHOUT_TOOL=<without-tool> -P checks/missing_tool.cmake
cmake_minimum_required(VERSION 3.25)

set(out ${BUILD_DIR}/build-tools-check)
set(toolchain "")
if(TOOLCHAIN)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
foreach(tool IN LISTS TOOLS)
  file(REMOVE_RECURSE ${out})
  execute_process(
    COMMAND ${WITHOUT_TOOL} ${tool} ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${out}
      ${toolchain} -DBUILD_TESTING=OFF
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(result EQUAL 0 OR NOT log MATCHES "Could not find [A-Z_]+ using the following names: ${tool}\n")
    message(FATAL_ERROR
      "configuring without ${tool} did not fail naming it (status ${result}):\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE ${out})
message(STATUS "configuring stops and names each of ${TOOLS} when it is missing")
