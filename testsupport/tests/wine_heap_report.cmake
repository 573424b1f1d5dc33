# A damaged heap under Wine fails every GoogleTest case that runs there,
# at once, and a clean run passes. PROBE, a program of the build's bin/
# made as the programs are, that overruns a heap block, run through
# WINE_RUN, must print Wine's report of it and end, without a debugger
# (wine-start turns the heap checks on for the build's programs, wine-run
# lets the heap channel through): Wine 8 goes on after the report and the
# probe exits with 0, Wine 10 ends it with a crash. Every case that CTest
# runs under Wine in the build tree BUILD must count that report as a
# failure, but not what PROBE prints with the argument "clean", when it
# overruns nothing and exits with 0; and one case of each set of failure
# patterns, run as CTest runs it, must pass, its output matching none of
# them. Wine writes its reports, a child's too, on the standard error the
# test process got from CTest.
#   cmake -DWINE_RUN=... -DPROBE=... -DBUILD=... -DCTEST=... -P wine_heap_report.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable IN ITEMS WINE_RUN PROBE BUILD CTEST)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

# Runs the command after `dir`, the folder to run it in, setting `output`
# to all it printed and `status` to its exit status; fails where it has not
# ended after far longer than a run takes on a busy machine, as where a
# debugger waits.
function(run output status dir)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE printed
    TIMEOUT 60)
  if(NOT result MATCHES "^-?[0-9]+$")
    message(FATAL_ERROR "${ARGN}: ${result}:\n${printed}")
  endif()
  set(${output} "${printed}" PARENT_SCOPE)
  set(${status} "${result}" PARENT_SCOPE)
endfunction()

run(damaged status ${BUILD} ${WINE_RUN} ${PROBE} overrun)
if(NOT damaged MATCHES "err:heap")
  message(FATAL_ERROR "no heap report from the overrun:\n${damaged}")
endif()
if(damaged MATCHES "starting debugger")
  message(FATAL_ERROR "Wine started a debugger for the overrun:\n${damaged}")
endif()
run(clean status ${BUILD} ${WINE_RUN} ${PROBE} clean)
if(NOT status EQUAL 0 OR clean MATCHES "err:heap")
  message(FATAL_ERROR "${PROBE} clean: exit status ${status}:\n${clean}")
endif()

execute_process(COMMAND ${CTEST} --test-dir ${BUILD} --show-only=json-v1
  RESULT_VARIABLE status OUTPUT_VARIABLE json ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest cannot list the tests: ${errors}")
endif()

# `var` is the value of the property `name` of the test at `index`, as a
# list (one of one value where the property has one, not a list); empty
# when the test has no such property.
function(test_property index name var)
  set(${var} "" PARENT_SCOPE)
  string(JSON count LENGTH "${json}" tests ${index} properties)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON property GET "${json}" tests ${index} properties ${i} name)
    string(JSON type TYPE "${json}" tests ${index} properties ${i} value)
    if(property STREQUAL name AND NOT type STREQUAL ARRAY)
      string(JSON value GET "${json}" tests ${index} properties ${i} value)
      set(${var} "${value}" PARENT_SCOPE)
      return()
    elseif(property STREQUAL name)
      string(JSON values LENGTH "${json}" tests ${index} properties ${i} value)
      set(list "")
      math(EXPR last_value "${values} - 1")
      foreach(j RANGE ${last_value})
        string(JSON value GET "${json}" tests ${index} properties ${i} value ${j})
        list(APPEND list "${value}")
      endforeach()
      set(${var} "${list}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Whether any pattern of `patterns` matches `text`.
function(any_matches patterns text var)
  set(${var} FALSE PARENT_SCOPE)
  foreach(pattern IN LISTS patterns)
    if(text MATCHES "${pattern}")
      set(${var} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

string(JSON tests LENGTH "${json}" tests)
math(EXPR last "${tests} - 1")
set(checked 0)
set(patterns_run "")
foreach(index RANGE ${last})
  string(JSON command GET "${json}" tests ${index} command)
  test_property(${index} FIXTURES_REQUIRED fixtures)
  if(NOT command MATCHES "--gtest_filter=" OR NOT "wine" IN_LIST fixtures)
    continue()
  endif()
  string(JSON name GET "${json}" tests ${index} name)
  test_property(${index} FAIL_REGULAR_EXPRESSION failures)
  any_matches("${failures}" "${damaged}" fails_on_damage)
  any_matches("${failures}" "${clean}" fails_when_clean)
  if(NOT fails_on_damage)
    message(FATAL_ERROR "${name} passes with a damaged heap")
  endif()
  if(fails_when_clean)
    message(FATAL_ERROR "${name} fails on a clean run: ${clean}")
  endif()
  # The first case of its set of patterns runs, as CTest would run it.
  string(SHA1 patterns "${failures}")
  if(NOT patterns IN_LIST patterns_run)
    list(APPEND patterns_run ${patterns})
    string(JSON arguments LENGTH "${json}" tests ${index} command)
    math(EXPR last_argument "${arguments} - 1")
    set(case_command "")
    foreach(i RANGE ${last_argument})
      string(JSON argument GET "${json}" tests ${index} command ${i})
      list(APPEND case_command "${argument}")
    endforeach()
    test_property(${index} WORKING_DIRECTORY dir)
    if(NOT dir)
      set(dir ${BUILD})
    endif()
    run(case_output status ${dir} ${case_command})
    any_matches("${failures}" "${case_output}" fails_when_passed)
    if(NOT status EQUAL 0 OR fails_when_passed)
      message(FATAL_ERROR "${name} fails where it passes, with exit status "
        "${status}:\n${case_output}")
    endif()
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no GoogleTest case runs under Wine in ${BUILD}")
endif()
list(LENGTH patterns_run ran)
message(STATUS "${checked} cases fail on a damaged heap; ${ran} run clean and pass")
