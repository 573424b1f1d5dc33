# For every check: `require_inputs(name...)` fails the check unless each
# variable named holds something. A check given an empty list would find
# nothing wrong and pass, as it would if a caller's list went missing.
function(require_inputs)
  foreach(name IN LISTS ARGN)
    if("${${name}}" STREQUAL "")
      message(FATAL_ERROR "${name} is empty: nothing to check")
    endif()
  endforeach()
endfunction()
