# For the tables of wrong inputs that each check must refuse
# (checks/*_test.cmake), as the examples runner refuses the documents of
# documents_to_reject/:
# - `refuses(check what message ARG...)` runs checks/<check>.cmake with the
#   -D arguments ARG, and fails the table unless the check fails and says
#   `message`; `what` names the wrong input in what the table prints.
# - `accepts(check what ARG...)` fails the table unless the check passes.
# A list in an argument is written with \\; between its items. CMake wraps a
# message at blanks, so blanks and line ends count as one blank, in both.
set(CHECKS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(refuses check what message)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${CHECKS_DIR}/${check}.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    message(FATAL_ERROR "${check} accepted ${what}:\n${output}")
  endif()
  string(REGEX REPLACE "[ \n]+" " " said "${output}")
  string(REGEX REPLACE "[ \n]+" " " wanted "${message}")
  string(FIND "${said}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR
      "${check} refused ${what}, but without saying \"${message}\":\n${output}")
  endif()
  message(STATUS "${check} refuses ${what}: ${message}")
endfunction()

function(accepts check what)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${CHECKS_DIR}/${check}.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${check} refused ${what}, right as it is:\n${output}")
  endif()
  message(STATUS "${check} accepts ${what}")
endfunction()
