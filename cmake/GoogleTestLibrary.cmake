# GoogleTest, for the test executables: the target GTest::gtest_main stands
# for it. A build with tests and without GoogleTest stops here, naming it:
# its cases would otherwise vanish from every run.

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
    needed("GoogleTest, its sources in ${GOOGLETEST_SOURCE_DIR} or its library"
      googletest "${TESTS_NEED}")
  endif()
endif()
