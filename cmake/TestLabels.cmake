# The labels of the tests, for `ctest -L` and the test presets' filters:
# each test carries those of its kind (HACKING.md, Tests, tells each one).
# A label misspelt on a test would leave it out of the runs that select
# its kind, unseen: `label_tests` gives only these. (A preset whose filter
# selects nothing fails its run: the presets' noTestsAction.)
set(TEST_LABELS unit program memcheck windows documents package fuzz)

# label_tests(<test>... LABELS <label>...): gives the tests the labels, or
# stops the configuration, naming a label that is not one of TEST_LABELS.
function(label_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "LABELS")
  if(NOT arg_UNPARSED_ARGUMENTS OR NOT arg_LABELS)
    message(FATAL_ERROR "label_tests needs tests and their labels")
  endif()
  list(JOIN TEST_LABELS ", " known)
  foreach(label IN LISTS arg_LABELS)
    if(NOT label IN_LIST TEST_LABELS)
      message(FATAL_ERROR "${arg_UNPARSED_ARGUMENTS}: \"${label}\" is not "
        "one of the labels ${known} (cmake/TestLabels.cmake)")
    endif()
  endforeach()
  set_tests_properties(${arg_UNPARSED_ARGUMENTS} PROPERTIES
    LABELS "${arg_LABELS}")
endfunction()
