# Fails unless each of PAGES renders with groff's man macros without a
# single warning. Run as
#   cmake -DGROFF=<groff> "-DPAGES=<a.1;b.1>" -P checks/man_pages.cmake
cmake_minimum_required(VERSION 3.25)
foreach(page IN LISTS PAGES)
  execute_process(COMMAND ${GROFF} -man -ww -z ${page}
    RESULT_VARIABLE result ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page}:\n${warnings}")
  endif()
endforeach()
