# The one rule for what a build lacks: a program it runs, or a library its
# tests build on, that is missing stops the configuration, naming it and
# the Debian package that has it. A test never finds at run time that
# something it needs is gone.
#
#   needed(<what> <package> <for>)
#     stops the configuration: "<what> (Debian: <package>) is needed <for>".
#   needed_tool(<var> <package> <for> NAMES <name>...)
#     sets <var> to the program found by find_program, or stops as needed()
#     does. A path given as -D<var>=<path> is kept.
#
# What only the tests need says so in <for>, through TESTS_NEED: such a
# build can be made without its tests, with -DBUILD_TESTING=OFF.
set(TESTS_NEED "to build and run the tests (-DBUILD_TESTING=OFF builds without them)")

function(needed what package for)
  message(FATAL_ERROR "${what} (Debian: ${package}) is needed ${for}, and is not found")
endfunction()

function(needed_tool var package for)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "NAMES")
  find_program(${var} NAMES ${arg_NAMES})
  if(NOT ${var})
    list(JOIN arg_NAMES " or " names)
    needed(${names} ${package} "${for}")
  endif()
endfunction()
