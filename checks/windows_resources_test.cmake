# Fails unless checks/windows_resources.cmake refuses each wrong input
# below, saying what is wrong with it, and an empty FILES or VERSION, and
# accepts PROGRAM, the program the wrong ones are made from. They are built
# beside the programs (checks/WindowsProgramChecks.cmake), each with the
# resources of packaging/windows but for one thing: NO_RESOURCES has none;
# NO_SUPPORTED_OS a manifest without its supportedOS; AS_ADMINISTRATOR one
# that asks to run as administrator; NO_DESCRIPTION an empty description.
# Run as
#   cmake -DWINDRES=<windres> -DVERSION=<x.y.z> -DPROGRAM=<exe> -DNO_RESOURCES=<exe>
#         -DNO_SUPPORTED_OS=<exe> -DAS_ADMINISTRATOR=<exe> -DNO_DESCRIPTION=<exe>
#         -P checks/windows_resources_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

set(windres -DWINDRES=${WINDRES})
set(version -DVERSION=${VERSION})
accepts(windows_resources "the program" ${windres} ${version} -DFILES=${PROGRAM})
refuses(windows_resources "no files" "FILES is empty: nothing to check"
  ${windres} ${version} -DFILES=)
refuses(windows_resources "no version" "VERSION is empty: nothing to check"
  ${windres} -DVERSION= -DFILES=${PROGRAM})
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" numbers "${VERSION}")
math(EXPR patch "${CMAKE_MATCH_3} + 1")
set(other ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${patch})
refuses(windows_resources "a program of another version"
  "${PROGRAM} lacks FILEVERSION ${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${patch}, 0"
  ${windres} -DVERSION=${other} -DFILES=${PROGRAM})
refuses(windows_resources "a program without resources, after a right one"
  "cannot read ${NO_RESOURCES}"
  ${windres} ${version} "-DFILES=${PROGRAM}\\;${NO_RESOURCES}")
refuses(windows_resources "a manifest that names no supported Windows"
  "${NO_SUPPORTED_OS} lacks supportedOS"
  ${windres} ${version} -DFILES=${NO_SUPPORTED_OS})
refuses(windows_resources "a manifest that asks for an administrator"
  "${AS_ADMINISTRATOR} lacks requestedExecutionLevel level=\"\"asInvoker\"\""
  ${windres} ${version} -DFILES=${AS_ADMINISTRATOR})
refuses(windows_resources "an empty description"
  "${NO_DESCRIPTION} has no description"
  ${windres} ${version} -DFILES=${NO_DESCRIPTION})
