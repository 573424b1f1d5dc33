# Runs the test executable TEST under valgrind's memcheck, as the list
# MEMCHECK gives it (valgrind, then its options): any report makes memcheck
# exit with a status of its own, and fails the test. Where valgrind is
# missing the test says so, and CTest counts it as skipped.
list(GET MEMCHECK 0 valgrind)
if(NOT EXISTS ${valgrind})
  message("${valgrind} is missing: install valgrind to check the tests for memory errors")
  return()
endif()
execute_process(COMMAND ${MEMCHECK} ${TEST} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST} under memcheck: exit status ${status}")
endif()
