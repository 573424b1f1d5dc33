# Fails unless each of FILES, ELF executables, needs no dynamic loader and
# no shared library: a static link that a toolchain quietly made dynamic
# shows here. Run as
#   cmake -DOBJDUMP=<objdump> -DFILES=<a;b> -P checks/static_link.cmake
cmake_minimum_required(VERSION 3.25)
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${OBJDUMP} --private-headers ${file}
    OUTPUT_VARIABLE headers RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT headers MATCHES "Program Header:")
    message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
  endif()
  if(headers MATCHES "(INTERP|NEEDED)[^\n]*")
    message(FATAL_ERROR "${file} is linked dynamically: ${CMAKE_MATCH_0}")
  endif()
endforeach()
