# How test executables become CTest tests.

# Defines the macro `name` for `target` as the C strings given after it,
# separated by commas: the elements of an array of strings.
function(define_string_list target name)
  set(quoted ${ARGN})
  list(TRANSFORM quoted PREPEND "\"")
  list(TRANSFORM quoted APPEND "\"")
  list(JOIN quoted "," quoted)
  target_compile_definitions(${target} PRIVATE "${name}=${quoted}")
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
# here. An executable with no _test.cc source, or a _test.cc source with no
# case, stops the configuration: its cases would vanish from every run
# unseen. A case that GoogleTest skips (a tool it needs is missing) counts
# as skipped. Under Wine, a damaged heap that Wine reports, in the test's
# own process or in a program it runs (whose reports reach the same
# output), fails the test. Where the build has memcheck, the whole
# executable runs under it too, as <target>_memcheck, labelled "memcheck":
# one run of valgrind for all its cases, since a run for each case would
# cost each a start of valgrind, about a second.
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
      TIMEOUT ${timeout} SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
      FAIL_REGULAR_EXPRESSION "${failures}")
  endforeach()
  if(MEMCHECK_COMMAND)
    define_string_list(${target} MEMCHECK_COMMAND ${MEMCHECK_COMMAND})
    add_test(NAME ${target}_memcheck
      COMMAND ${CMAKE_COMMAND} "-DMEMCHECK=${MEMCHECK_COMMAND}"
        -DTEST=$<TARGET_FILE:${target}>
        -P ${PROJECT_SOURCE_DIR}/testlaunchers/memcheck.cmake)
    label_tests(${target}_memcheck LABELS memcheck)
    set_tests_properties(${target}_memcheck PROPERTIES
      TIMEOUT ${MEMCHECK_TEST_TIMEOUT}
      SKIP_REGULAR_EXPRESSION "is missing: install valgrind")
  endif()
endfunction()
