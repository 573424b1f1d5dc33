# For the checks that read executables with objdump: OBJDUMP names it.

# Sets `var` to what OBJDUMP prints of `file` with the options after it,
# and fails the check unless objdump could read the file. objdump speaks
# the caller's language ("Nombre DLL:" for "DLL Name:"), so it is run in
# the C locale.
function(objdump var file)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} ${ARGN} ${file}
    OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} ${ARGN} cannot read ${file}")
  endif()
  set(${var} "${output}" PARENT_SCOPE)
endfunction()
