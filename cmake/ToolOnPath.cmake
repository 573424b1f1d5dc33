# `tool_on_path`: how the build, its checks and CPack find a program they run.
# Included when the project is configured and by scripts (cmake -P, CPack's).
#
#   tool_on_path(<var> <name> <package> [REQUIRED <what it is for>])
#
# Sets <var> to the first <name> in the folders that PATH lists, in their
# order, and nowhere else: not CMake's own search folders, nor
# CMAKE_PROGRAM_PATH, CMAKE_PREFIX_PATH or a toolchain's root. So a build
# runs the tools its caller's PATH gives, and testlaunchers/without-tool
# shows what a step does without one. A <var> that holds a program already
# (given as -D<var>=<path>, or found by an earlier configuration of the same
# build folder, whose cache keeps it) is kept. Where PATH has no <name>,
# <var> is <var>-NOTFOUND; with REQUIRED, the configuration or the script
# stops with a message that starts with the tool and its Debian package,
# "<name> (Debian: <package>)", the one way each step names a missing tool
# (checks/missing_tool.cmake looks for it).
function(tool_on_path var name package)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "REQUIRED" "")
  find_program(${var} ${name} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    PATHS ENV PATH)
  if(NOT ${var} AND DEFINED arg_REQUIRED)
    message(FATAL_ERROR "${name} (Debian: ${package}) is needed "
      "${arg_REQUIRED}, and no folder on PATH holds it")
  endif()
  set(${var} "${${var}}" PARENT_SCOPE)
endfunction()
