# The test presets of CMakePresets.json, read when the project is
# configured: each must fail a run that selects no test, and select by
# labels that exist, or configuration stops. The hidden test preset "base"
# sets noTestsAction to "error", every other test preset inherits "base",
# and no other sets noTestsAction; every label of a preset's filter is one
# of TEST_LABELS (cmake/TestLabels.cmake).
set(presets_file ${PROJECT_SOURCE_DIR}/CMakePresets.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${presets_file})
file(READ ${presets_file} presets)

# Stops the configuration, saying why `preset` is wrong.
function(wrong_test_preset preset why)
  message(FATAL_ERROR "CMakePresets.json: the test preset \"${preset}\" ${why}")
endfunction()

list(JOIN TEST_LABELS ", " known)
string(JSON count LENGTH "${presets}" testPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON preset GET "${presets}" testPresets ${index})
  string(JSON name GET "${preset}" name)
  # Where a member is missing, the ERROR_VARIABLE says so; else it is false.
  string(JSON action ERROR_VARIABLE no_action
    GET "${preset}" execution noTestsAction)
  string(JSON parents ERROR_VARIABLE no_parents GET "${preset}" inherits)
  if(no_parents)
    set(parents "")
  elseif(parents MATCHES "^\\[")
    string(REGEX MATCHALL "\"[^\"]*\"" parents "${parents}")
    list(TRANSFORM parents STRIP)
    list(TRANSFORM parents REPLACE "\"" "")
  endif()
  if(name STREQUAL "base")
    if(NOT action STREQUAL "error")
      wrong_test_preset(base "must set noTestsAction to \"error\"")
    endif()
  elseif(NOT "base" IN_LIST parents)
    wrong_test_preset(${name} "does not inherit \"base\"")
  elseif(NOT no_action)
    wrong_test_preset(${name} "sets noTestsAction, which \"base\" alone sets")
  endif()
  foreach(kind include exclude)
    string(JSON label ERROR_VARIABLE no_label
      GET "${preset}" filter ${kind} label)
    if(NOT no_label AND NOT label IN_LIST TEST_LABELS)
      wrong_test_preset(${name}
        "filters by \"${label}\", which is none of the labels ${known}")
    endif()
  endforeach()
endforeach()
