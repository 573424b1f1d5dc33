# GoogleTest, and how test executables become CTest tests.

# The system's GoogleTest serves native builds; a cross build compiles it
# from the sources Debian ships, since no target libraries exist for it.
find_package(GTest QUIET)
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT GTest_FOUND AND EXISTS ${GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
elseif(NOT GTest_FOUND)
  message(STATUS "GoogleTest not found: the tests are not built")
  set(BUILD_TESTING OFF)
  return()
endif()

# Windows tests run under Wine, in a prefix of the build tree's own that the
# first test makes afresh. One persistent wineserver, with Wine's helper
# processes started once, spares every test their start and stop. Other
# cross builds run their tests under their emulator alone.
if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(WINESERVER_PROGRAM NAMES wineserver wineserver64 REQUIRED)
  set(WINE_TEST_ENVIRONMENT WINEPREFIX=${PROJECT_BINARY_DIR}/wine-prefix
    WINEDEBUG=-all)
  add_test(NAME wineserver_start COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-start
    ${WINESERVER_PROGRAM} ${CMAKE_CROSSCOMPILING_EMULATOR})
  add_test(NAME wineserver_stop COMMAND ${WINESERVER_PROGRAM} -k)
  set_tests_properties(wineserver_start PROPERTIES
    FIXTURES_SETUP wine ENVIRONMENT "${WINE_TEST_ENVIRONMENT}")
  set_tests_properties(wineserver_stop PROPERTIES
    FIXTURES_CLEANUP wine ENVIRONMENT "${WINE_TEST_ENVIRONMENT}")
endif()

# A GoogleTest executable as one test, run under the emulator if there is one.
function(add_gtest_executable target)
  add_test(NAME ${target} COMMAND ${target})
  if(WINE_TEST_ENVIRONMENT)
    set_tests_properties(${target} PROPERTIES
      FIXTURES_REQUIRED wine ENVIRONMENT "${WINE_TEST_ENVIRONMENT}")
  endif()
endfunction()

add_subdirectory(testsupport)
