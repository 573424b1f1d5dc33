# Fails unless each of FILES, ELF executables, needs no dynamic loader and
# no shared library: a static link that a toolchain quietly made dynamic
# shows here. Run as
#   cmake -DOBJDUMP=<objdump> -DFILES=<a;b> -P checks/static_link.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/binutils.cmake)
require_inputs(FILES)
foreach(file IN LISTS FILES)
  objdump(headers ${file} --private-headers)
  if(NOT headers MATCHES "Program Header:")
    message(FATAL_ERROR "${file}: no program headers")
  endif()
  if(headers MATCHES "(INTERP|NEEDED)[^\n]*")
    message(FATAL_ERROR "${file} is linked dynamically: ${CMAKE_MATCH_0}")
  endif()
endforeach()
