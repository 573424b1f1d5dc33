# For the checks that read executables with objdump: OBJDUMP names it.

# Sets `var` to what OBJDUMP prints of `file` with the options after it,
# and fails the check unless objdump could read the file.
function(objdump var file)
  execute_process(COMMAND ${OBJDUMP} ${ARGN} ${file}
    OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} ${ARGN} cannot read ${file}")
  endif()
  set(${var} "${output}" PARENT_SCOPE)
endfunction()
