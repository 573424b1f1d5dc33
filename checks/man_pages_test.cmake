# Fails unless checks/man_pages.cmake accepts a page that renders cleanly
# and refuses each wrong one below, and an empty list of pages. The pages
# are written in SCRATCH. Run as
#   cmake -DGROFF=<groff> -DSCRATCH=<dir> -P checks/man_pages_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)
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
  string(REPLACE ";" "\\;" paths "${paths}")
  if(complaint STREQUAL "")
    accepts(man_pages "\"${pages}\"" -DGROFF=${GROFF} "-DPAGES=${paths}")
  else()
    refuses(man_pages "\"${pages}\"" "${complaint}" -DGROFF=${GROFF}
      "-DPAGES=${paths}")
  endif()
endfunction()

expect(right.1 "")
expect(unknown_macro.1 "warning: macro 'XY' not defined")
expect("right.1;unknown_macro.1" "warning: macro 'XY' not defined")
expect(escape.1 "escape.1 (groff -man -Tutf8 -P-cbou -ww) holds a control character")
expect(missing.1 "missing.1")
expect("" "PAGES is empty: nothing to check")
file(REMOVE_RECURSE ${SCRATCH})
