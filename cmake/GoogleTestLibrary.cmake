# GoogleTest, for the test executables: where it is found, the target
# GTest::gtest_main stands for it; without it the GoogleTest executables
# are not built, and the checks alone are tests.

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
    tests_left_out("the GoogleTest executables, every case of theirs and their memcheck runs"
      "GoogleTest is not found (Debian: googletest or libgtest-dev)")
  endif()
endif()
