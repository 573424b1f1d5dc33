# A damaged heap under Wine fails every GoogleTest case that runs there.
# PROBE, a program of the build's bin/ that overruns a heap block, run
# through WINE_RUN, must print Wine's report of it (wine-start turns the heap
# checks on for the build's programs, wine-run lets the heap channel
# through); and every case that CTest runs under Wine in the build tree
# BUILD must count that report as a failure, but not what PROBE prints with
# the argument "clean", when it overruns nothing. Wine writes its reports,
# a child's too, on the standard error the test process got from CTest.
#   cmake -DWINE_RUN=... -DPROBE=... -DBUILD=... -DCTEST=... -P wine_heap_report.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable IN ITEMS WINE_RUN PROBE BUILD CTEST)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

# What the probe prints, given `how`; it must exit with 0.
function(probe how var)
  execute_process(COMMAND ${WINE_RUN} ${PROBE} ${how}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
    TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROBE} ${how}: exit status ${status}:\n${output}")
  endif()
  set(${var} "${output}" PARENT_SCOPE)
endfunction()
probe(overrun damaged)
probe(clean clean)
if(NOT damaged MATCHES "err:heap")
  message(FATAL_ERROR "no heap report from the overrun:\n${damaged}")
endif()

execute_process(COMMAND ${CTEST} --test-dir ${BUILD} --show-only=json-v1
  RESULT_VARIABLE status OUTPUT_VARIABLE json ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest cannot list the tests: ${errors}")
endif()

# `var` is the value of the property `name` of the test at `index`, as a
# list; empty when the test has no such property.
function(test_property index name var)
  set(${var} "" PARENT_SCOPE)
  string(JSON count LENGTH "${json}" tests ${index} properties)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON property GET "${json}" tests ${index} properties ${i} name)
    if(property STREQUAL name)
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
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no GoogleTest case runs under Wine in ${BUILD}")
endif()
message(STATUS "${checked} cases fail on a damaged heap")
