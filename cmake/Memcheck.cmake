# Native POSIX builds run each GoogleTest executable under valgrind's
# memcheck too, and tests of their own run the programs under it: any
# report fails the test. Memcheck cannot run code built with the
# sanitizers, nor programs for another machine.
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND NOT SANITIZE)
  set(MEMCHECK_COMMAND /usr/bin/valgrind --quiet --error-exitcode=99
    --track-origins=yes --leak-check=full
    --suppressions=${PROJECT_SOURCE_DIR}/testlaunchers/memcheck.supp)
endif()
