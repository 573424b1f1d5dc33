# Native POSIX builds run each GoogleTest executable under valgrind's
# memcheck too, as <target>_memcheck, and tests of their own run the
# programs under it: MEMCHECK_COMMAND, valgrind with its options, is the
# one command line for both, and any report makes it exit with 99, which
# fails the test. Memcheck cannot run code built with the sanitizers, nor
# programs for another machine. (CTest's own `ctest -T memcheck` would
# start valgrind once for each case, and no test preset can ask for it.)
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND NOT SANITIZE)
  needed_tool(VALGRIND_PROGRAM valgrind "${TESTS_NEED}" NAMES valgrind)
  set(MEMCHECK_COMMAND ${VALGRIND_PROGRAM} --quiet --error-exitcode=99
    --track-origins=yes --leak-check=full
    --suppressions=${PROJECT_SOURCE_DIR}/testlaunchers/memcheck.supp)
elseif(SANITIZE)
  tests_left_out("the memcheck runs"
    "memcheck cannot run code built with the sanitizers")
elseif(NOT WIN32)
  tests_left_out("the memcheck runs" "memcheck runs programs of this machine only")
endif()
