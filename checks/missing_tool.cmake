# For each of TOOLS, runs COMMAND as if that tool were not installed
# (through WITHOUT_TOOL, testlaunchers/without-tool), in SCRATCH, a folder
# made afresh for each run, and fails unless the command fails with a CMake
# error whose message starts with the tool and its Debian package,
# "<tool> (Debian: <package>)", as every step that lacks a tool says
# (cmake/ToolOnPath.cmake): a step that went on without it would lack what
# the tool makes, or keep what the machine put in it. Run as
#   cmake -DWITHOUT_TOOL=<without-tool> "-DTOOLS=<a;b>" -DSCRATCH=<dir>
#         "-DCOMMAND=<program;argument...>" -P checks/missing_tool.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
require_inputs(TOOLS COMMAND)
list(JOIN COMMAND " " command)
foreach(tool IN LISTS TOOLS)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH})
  execute_process(COMMAND ${WITHOUT_TOOL} ${tool} ${COMMAND}
    WORKING_DIRECTORY ${SCRATCH}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  # CMake indents a message and wraps its long lines.
  string(REGEX REPLACE "[ \n]+" " " message "${log}")
  string(REGEX REPLACE "([][()+*?.^$|\\])" "\\\\\\1" name "${tool}")
  if(result EQUAL 0 OR NOT message MATCHES
      "CMake Error at .+:[0-9]+ \\(message\\): ${name} \\(Debian: [^ )]+\\)")
    message(FATAL_ERROR "${command} without ${tool} did not fail with an "
      "error that starts \"${tool} (Debian: \" (status ${result}):\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
list(JOIN TOOLS ", " tools)
message(STATUS "${command} stops and names each of ${tools} when it is missing")
