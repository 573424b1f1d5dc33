# GoogleTest, and how test executables become CTest tests.

# GoogleTest is compiled from the sources Debian ships, with this build's
# compiler, C++ library and flags: the system's library is built for one
# C++ library (libstdc++) and one architecture, and would not link into a
# clang build with libc++ or a cross build. Without the sources, the
# system's library serves.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
if(EXISTS ${GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
  # Its warnings are not this project's to fix.
  target_compile_options(gtest PRIVATE -w)
  target_compile_options(gtest_main PRIVATE -w)
else()
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(STATUS "GoogleTest not found: the tests are not built")
    set(BUILD_TESTING OFF)
    return()
  endif()
endif()

# How long a test of each kind may run before CTest stops it and fails it:
# some ten times the longest one takes in any build on a machine whose
# every core is busy, so that only a hang reaches it. There a program case,
# which starts its program up to 200 times, takes up to 40 s under Wine;
# the memcheck run of a whole test executable, the start of Wine's prefix
# and the slowest release check (a package made twice) take up to 25 s; a
# unit case and Wine's stop take a second.
set(UNIT_TEST_TIMEOUT 60)
set(PROGRAM_TEST_TIMEOUT 300)
set(MEMCHECK_TEST_TIMEOUT 300)
set(WINE_START_TIMEOUT 300)
set(WINE_STOP_TIMEOUT 60)
set(CHECK_TEST_TIMEOUT 300)

# Windows tests run under Wine, in a prefix of the build tree's own that the
# first test makes afresh. One persistent wineserver, with Wine's helper
# processes started once, spares every test their start and stop. Other
# cross builds run their tests under their emulator alone.
# Wine takes its code pages from the Unix locale: the tests run in a German
# one (ANSI 1252, console 850), made in the build tree too. Its code pages
# spell "ü" but not Cyrillic, so both kinds of text occur. Every start of
# Wine for the tests, and of its server, goes through WINE_RUN, which
# knows the prefix and the locale (testlaunchers/wine-run.in).
if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(WINESERVER_PROGRAM NAMES wineserver wineserver64 REQUIRED)
  set(WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
  set(TEST_LOCALES ${PROJECT_BINARY_DIR}/locales)
  set(WINE_RUN ${PROJECT_BINARY_DIR}/wine-run)
  configure_file(testlaunchers/wine-run.in ${WINE_RUN} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})
  add_test(NAME wineserver_start
    COMMAND ${PROJECT_SOURCE_DIR}/testlaunchers/wine-start ${WINE_RUN}
      ${WINE_PREFIX} ${TEST_LOCALES} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  add_test(NAME wineserver_stop COMMAND ${WINE_RUN} wineserver -k)
  set_tests_properties(wineserver_start PROPERTIES FIXTURES_SETUP wine
    TIMEOUT ${WINE_START_TIMEOUT})
  set_tests_properties(wineserver_stop PROPERTIES FIXTURES_CLEANUP wine
    TIMEOUT ${WINE_STOP_TIMEOUT})
endif()

# Native POSIX builds run each GoogleTest executable under valgrind's
# memcheck too, and tests of their own run the programs under it: any
# report fails the test. Memcheck cannot run code built with the
# sanitizers, nor programs for another machine.
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND NOT SANITIZE)
  set(MEMCHECK_COMMAND /usr/bin/valgrind --quiet --error-exitcode=99
    --track-origins=yes --leak-check=full
    --suppressions=${PROJECT_SOURCE_DIR}/testlaunchers/memcheck.supp)
endif()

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
# here. A case that GoogleTest skips (a tool it needs is missing) counts as
# skipped. Under Wine, a damaged heap that Wine reports, in the test's own
# process or in a program it runs (whose reports reach the same output),
# fails the test. Where the build has memcheck, the whole executable runs
# under it too, as <target>_memcheck, labelled "memcheck": one run of
# valgrind for all its cases, since a run for each case would cost each a
# start of valgrind, about a second.
function(add_gtest_executable target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "_test\\.cc$")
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
    # pass: here it fails.
    set(failures "\\] 0 tests from 0 test suites ran")
    if(WINE_RUN)
      list(APPEND failures ":err:heap:")
      set_tests_properties(${cases} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
    set_tests_properties(${cases} PROPERTIES LABELS "${labels}"
      TIMEOUT ${timeout} SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
      FAIL_REGULAR_EXPRESSION "${failures}")
  endforeach()
  if(MEMCHECK_COMMAND)
    define_string_list(${target} MEMCHECK_COMMAND ${MEMCHECK_COMMAND})
    add_test(NAME ${target}_memcheck
      COMMAND ${CMAKE_COMMAND} "-DMEMCHECK=${MEMCHECK_COMMAND}"
        -DTEST=$<TARGET_FILE:${target}>
        -P ${PROJECT_SOURCE_DIR}/testlaunchers/memcheck.cmake)
    set_tests_properties(${target}_memcheck PROPERTIES LABELS memcheck
      TIMEOUT ${MEMCHECK_TEST_TIMEOUT}
      SKIP_REGULAR_EXPRESSION "is missing: install valgrind")
  endif()
endfunction()

add_subdirectory(testsupport)
