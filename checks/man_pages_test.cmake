# Fails unless checks/man_pages.cmake, CHECK, accepts a page that renders
# cleanly and refuses each wrong one below, and an empty list of pages. The
# pages are written in SCRATCH. Run as
#   cmake -DCHECK=<man_pages.cmake> -DGROFF=<groff> -DSCRATCH=<dir>
#         -P checks/man_pages_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

set(head ".TH PAGE 1\n.SH NAME\npage \\- a page for the test\n.SH DESCRIPTION\n")
file(WRITE ${SCRATCH}/right.1 "${head}It renders cleanly.\n")
file(WRITE ${SCRATCH}/unknown_macro.1 "${head}.XY\nIt calls a macro no one defined.\n")
file(WRITE ${SCRATCH}/escape.1 "${head}It prints an escape: \\N'27'.\n")

# Runs the check on `pages` (in SCRATCH), and fails unless it accepts them
# where `complaint` is empty, or refuses them saying `complaint`.
function(expect pages complaint)
  list(TRANSFORM pages PREPEND ${SCRATCH}/ OUTPUT_VARIABLE paths)
  execute_process(COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} "-DPAGES=${paths}"
      -P ${CHECK}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  if(complaint STREQUAL "")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${pages}: refused, right as they are:\n${output}")
    endif()
    message(STATUS "${pages}: accepted")
    return()
  endif()
  string(FIND "${flat}" "${complaint}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "\"${pages}\": not refused with \"${complaint}\":\n${output}")
  endif()
  message(STATUS "\"${pages}\": refused")
endfunction()

expect(right.1 "")
expect(unknown_macro.1 "warning: macro 'XY' not defined")
expect("right.1;unknown_macro.1" "warning: macro 'XY' not defined")
expect(escape.1 "escape.1 (groff -man -Tutf8 -P-cbou -ww) holds a control character")
expect(missing.1 "missing.1")
expect("" "no manual page to render")
file(REMOVE_RECURSE ${SCRATCH})
