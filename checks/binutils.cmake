# For the checks that read executables with binutils: OBJDUMP and READELF
# name objdump and readelf. Both speak the caller's language ("Nombre DLL:"
# for "DLL Name:", "Il n'y a pas de section dynamique" for "There is no
# dynamic section"), so they run in the C locale.

# Sets `var` to what `tool` prints of `file` with the options after it, and
# `errors` to what it says on standard error; fails the check unless the
# tool could read the file.
function(read_with_binutils var errors tool file)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${tool} ${ARGN} ${file}
    OUTPUT_VARIABLE output ERROR_VARIABLE said RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${tool} ${ARGN} cannot read ${file}:\n${said}")
  endif()
  set(${var} "${output}" PARENT_SCOPE)
  set(${errors} "${said}" PARENT_SCOPE)
endfunction()

# Sets `var` to what OBJDUMP prints of `file` with the options after it.
function(objdump var file)
  read_with_binutils(output errors ${OBJDUMP} ${file} ${ARGN})
  set(${var} "${output}" PARENT_SCOPE)
endfunction()

# Sets `var` to what READELF prints of `file` with the options after it, in
# lines of any length; a word of warning fails the check too.
function(readelf var file)
  read_with_binutils(output errors ${READELF} ${file} --wide ${ARGN})
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR "${READELF} --wide ${ARGN} cannot read ${file}:\n${errors}")
  endif()
  set(${var} "${output}" PARENT_SCOPE)
endfunction()
