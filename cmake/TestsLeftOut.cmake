# Some tests cannot run in every kind of build: memcheck cannot run
# programs built with the sanitizers or for another machine, the examples
# of the documents need the machine to run the programs itself, and so on.
# Where a build leaves tests out so, the configuration says which, and why,
# once, at its end. (Where something a test needs is missing, the
# configuration stops instead: cmake/Tools.cmake.)
#
#   tests_left_out(<what> <why>)  notes that the tests <what> are left out
#   say_tests_left_out()          says the message, if any was noted

function(tests_left_out what why)
  set_property(GLOBAL APPEND PROPERTY TESTS_LEFT_OUT "- ${what}: ${why}")
endfunction()

function(say_tests_left_out)
  get_property(left_out GLOBAL PROPERTY TESTS_LEFT_OUT)
  if(left_out)
    list(JOIN left_out "\n" lines)
    message(NOTICE "This kind of build leaves out tests:\n${lines}")
  endif()
endfunction()
