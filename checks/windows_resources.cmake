# Fails unless each of FILES, Windows programs, holds its version resource
# (names, description and VERSION) and an application manifest that runs it
# as the invoking user on Windows 10 and 11. Run as
#   cmake -DWINDRES=<windres> -DVERSION=<x.y.z> "-DFILES=<a.exe;b.exe>"
#         -P checks/windows_resources.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
require_inputs(VERSION FILES)
string(REPLACE "." ", " numeric_version "${VERSION}")
set(windows_10 "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a")

foreach(file IN LISTS FILES)
  execute_process(COMMAND ${WINDRES} -i ${file} -O rc
    OUTPUT_VARIABLE resources RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${WINDRES} cannot read ${file}:\n${errors}")
  endif()
  get_filename_component(name ${file} NAME)
  get_filename_component(program ${file} NAME_WE)
  foreach(expected
      " FILEVERSION ${numeric_version}, 0\n"
      "VALUE \"FileVersion\", \"${VERSION}\"\n"
      "VALUE \"ProductVersion\", \"${VERSION}\"\n"
      "VALUE \"OriginalFilename\", \"${name}\"\n"
      "VALUE \"InternalName\", \"${program}\"\n"
      "VALUE \"ProductName\", \"pathmint and tailclip\"\n"
      "requestedExecutionLevel level=\"\"asInvoker\"\""
      "supportedOS Id=\"\"{${windows_10}}\"\"")
    string(FIND "${resources}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${file} lacks ${expected}; its resources:\n${resources}")
    endif()
  endforeach()
  if(NOT resources MATCHES "VALUE \"FileDescription\", \"[^\"]+\"")
    message(FATAL_ERROR "${file} has no description:\n${resources}")
  endif()
  message(STATUS "${file}: version ${VERSION} and manifest")
endforeach()
