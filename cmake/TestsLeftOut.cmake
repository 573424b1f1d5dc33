# Where the configuration leaves tests out because something they need is
# missing, it says so once, at its end, in one message: which tests, and
# why. (A test that finds at run time that a tool is missing is counted by
# CTest as skipped, and named in its summary.)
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
    message(WARNING "This build leaves out tests:\n${lines}")
  endif()
endfunction()
