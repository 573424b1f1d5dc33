# How tests are registered: `add_project_test` for a single command, and
# `add_gtest_executable` for each case of a GoogleTest executable. Nothing
# else calls add_test.

# Defines the macro `name` for `target` as the C strings given after it,
# separated by commas: the elements of an array of strings.
function(define_string_list target name)
  set(quoted ${ARGN})
  list(TRANSFORM quoted PREPEND "\"")
  list(TRANSFORM quoted APPEND "\"")
  list(JOIN quoted "," quoted)
  target_compile_definitions(${target} PRIVATE "${name}=${quoted}")
endfunction()

# add_project_test(<name> [LABELS <label>...] [TIMEOUT <seconds>]
#                  [FIXTURES <fixture>...] COMMAND <command> [<arg>...])
# The test <name> runs the command, with the labels of its kind
# (cmake/TestLabels.cmake) and CHECK_TEST_TIMEOUT unless TIMEOUT says
# otherwise; it needs the test fixtures FIXTURES (Wine's running server).
# Only Wine's own start and stop have no label.
function(add_project_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "LABELS;FIXTURES;COMMAND")
  if(NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_project_test(${name}): no COMMAND, or words "
      "it does not take: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  if(arg_LABELS)
    label_tests(${name} LABELS ${arg_LABELS})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${CHECK_TEST_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  if(arg_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${arg_FIXTURES}")
  endif()
endfunction()

include(GoogleTest)

# The labels, for `ctest -L`, of the cases written in `source` (a path in
# the current source directory): "program" in a tests/ folder, whose cases
# run a program as a child process, "unit" elsewhere; "windows" too in a
# -win32 file, and "memcheck" too in a memcheck- file, whose cases run the
# programs under memcheck.
function(gtest_source_labels source var)
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
  if(source MATCHES "(^|/)tests/")
    set(labels program)
  else()
    set(labels unit)
  endif()
  if(source MATCHES "-win32_test\\.cc$")
    list(APPEND labels windows)
  endif()
  if(source MATCHES "(^|/)memcheck-[^/]*$")
    list(APPEND labels memcheck)
  endif()
  set(${var} ${labels} PARENT_SCOPE)
endfunction()

# Each case of a GoogleTest executable as a CTest test of its own, named as
# GoogleTest names it (Suite.Case), so that `ctest -R` picks one; labelled
# by the file it is written in. The cases are read from the executable's
# _test.cc sources when the build is configured: nothing runs at build
# time, and a new case, or a new source of the executable, needs no line
# here. An executable with no _test.cc source, a _test.cc source with no
# case, or one with a case that cannot be read, stops the configuration:
# its cases would vanish from every run unseen. Under Wine, a damaged heap that Wine reports, in the test's own
# process or in a program it runs (whose reports reach the same output),
# fails the test. Where the build has memcheck, the whole executable runs
# under it too, as <target>_memcheck, labelled "memcheck": one run of
# valgrind for all its cases, since a run for each case would cost each a
# start of valgrind, about a second.
function(add_gtest_executable target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "_test\\.cc$")
  if(NOT sources)
    message(FATAL_ERROR "${target}: none of its sources is a _test.cc file")
  endif()
  foreach(source IN LISTS sources)
    gtest_add_tests(TARGET ${target} SOURCES ${source} TEST_LIST cases)
    if(NOT cases)
      message(FATAL_ERROR "${source}: no GoogleTest case found")
    endif()
    # gtest_add_tests reads a case only where its suite and name stand on
    # the line of TEST or TEST_F: a case whose name wraps onto the next
    # line would vanish unseen.
    file(READ ${source} contents)
    string(REGEX MATCHALL "(^|\n)[ \t]*TEST(_F)?[ \t]*\\(" written "${contents}")
    list(LENGTH written written)
    list(LENGTH cases read)
    if(written GREATER read)
      message(FATAL_ERROR "${source}: ${written} cases written, ${read} read: "
        "write each case's suite and name on the line of its TEST or TEST_F")
    endif()
    gtest_source_labels(${source} labels)
    if("program" IN_LIST labels)
      set(timeout ${PROGRAM_TEST_TIMEOUT})
    else()
      set(timeout ${UNIT_TEST_TIMEOUT})
    endif()
    # A name read from the source that the executable has no case of (one
    # in a comment, say) selects nothing, which GoogleTest counts as a
    # pass: here it fails. No pattern holds a "]": one in a list keeps CTest
    # from splitting it at the patterns after it.
    set(failures " 0 tests from 0 test suites ran")
    if(WINE_RUN)
      list(APPEND failures ":err:heap:")
      set_tests_properties(${cases} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
    label_tests(${cases} LABELS ${labels})
    set_tests_properties(${cases} PROPERTIES
      TIMEOUT ${timeout} FAIL_REGULAR_EXPRESSION "${failures}")
  endforeach()
  if(MEMCHECK_COMMAND)
    define_string_list(${target} MEMCHECK_COMMAND ${MEMCHECK_COMMAND})
    add_project_test(${target}_memcheck LABELS memcheck
      TIMEOUT ${MEMCHECK_TEST_TIMEOUT}
      COMMAND ${MEMCHECK_COMMAND} $<TARGET_FILE:${target}>)
  endif()
endfunction()
