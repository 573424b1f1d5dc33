# `tool_on_path`: how the build, its toolchain files, its checks and CPack
# find a program they run. Included when the project is configured and by
# scripts (cmake -P, and CPack's).
#
#   tool_on_path(<var> <names> <package> [REQUIRED <what it is for>])
#
# Sets <var> to the first of <names> (one name, or a list tried in its
# order) in the folders that PATH lists, in their order, and nowhere else:
# not CMake's own search folders, nor CMAKE_PROGRAM_PATH, CMAKE_PREFIX_PATH
# or a toolchain's root. So a build runs the tools its caller's PATH gives,
# and testlaunchers/without-tool shows what a step does without one. A
# <var> that names a program already is kept: given as -D<var>=<path>, or
# found by an earlier configuration of the same build folder, whose cache
# keeps it. Where PATH has none, <var> is <var>-NOTFOUND; with REQUIRED,
# the configuration or the script stops with a message that starts with
# the tool and its Debian package, "<names> (Debian: <package>)", the one
# way a step names a tool it lacks (checks/missing_tool.cmake looks for it).
function(tool_on_path var names package)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "REQUIRED" "")
  find_program(${var} NAMES ${names} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    PATHS ENV PATH)
  if(NOT ${var} AND DEFINED arg_REQUIRED)
    message(FATAL_ERROR "${names} (Debian: ${package}) is needed "
      "${arg_REQUIRED}, and no folder on PATH holds it")
  endif()
  set(${var} "${${var}}" PARENT_SCOPE)
endfunction()
