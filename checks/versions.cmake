# Fails unless every place outside the build that gives the version gives
# VERSION, the version of project() in CMakeLists.txt: the .TH line of each
# manual page of PAGES, the top entry of the changelog CHANGELOG, and each
# release file name that the DOCUMENTS give (NAME, the packages' name, then
# "-" or "_" and a version; the record's name then ".buildinfo"). Those are
# read by users and by other checks as they stand, so they are written out
# rather than made from project(), and this check ties them to it. The
# documents must name one release file at least. Run as
#   cmake -DVERSION=<x.y.z> -DNAME=<name> "-DPAGES=<a.1;b.1>" -DCHANGELOG=<file>
#         "-DDOCUMENTS=<a.md;b.md>" -P checks/versions.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
require_inputs(VERSION NAME PAGES CHANGELOG DOCUMENTS)

# Sets `var` to the number of the line of `text` where `at` falls.
function(line_at var text at)
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" ends "${before}")
  list(LENGTH ends count)
  math(EXPR line "${count} + 1")
  set(${var} ${line} PARENT_SCOPE)
endfunction()

foreach(page IN LISTS PAGES)
  file(READ ${page} text)
  # .TH title section date "program version" ...
  if(NOT text MATCHES "(^|\n)\\.TH [^ \n]+ [^ \n]+ [^ \n]+ \"[^ \"\n]+ ([^\"\n]*)\"")
    message(FATAL_ERROR "${page}: no .TH line that gives a program and its version")
  endif()
  if(NOT CMAKE_MATCH_2 STREQUAL VERSION)
    message(FATAL_ERROR
      "${page}: its .TH line gives the version ${CMAKE_MATCH_2}, not ${VERSION}")
  endif()
endforeach()

file(READ ${CHANGELOG} text)
# package (version) distribution; urgency
if(NOT text MATCHES "^[^ \n]+ \\(([^)\n]*)\\)")
  message(FATAL_ERROR "${CHANGELOG}: no entry at the top")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR
    "${CHANGELOG}: its top entry is of the version ${CMAKE_MATCH_1}, not ${VERSION}")
endif()

set(named 0)
foreach(document IN LISTS DOCUMENTS)
  file(READ ${document} text)
  string(REGEX MATCHALL "${NAME}[-_][0-9][0-9A-Za-z.+~]*[0-9A-Za-z]" names "${text}")
  foreach(name IN LISTS names)
    math(EXPR named "${named} + 1")
    string(LENGTH "${NAME}-" skip)
    string(SUBSTRING "${name}" ${skip} -1 version)
    # The record, NAME_VERSION.buildinfo, has letters after the version.
    string(REGEX REPLACE "\\.buildinfo$" "" version "${version}")
    if(NOT version STREQUAL VERSION)
      string(FIND "${text}" "${name}" at)
      line_at(line "${text}" ${at})
      message(FATAL_ERROR "${document}, line ${line}: the release file "
        "${name} is of the version ${version}, not ${VERSION}")
    endif()
  endforeach()
endforeach()
if(named EQUAL 0)
  message(FATAL_ERROR "${DOCUMENTS} name no release file (${NAME}-${VERSION}...)")
endif()
list(JOIN PAGES ", " pages)
list(JOIN DOCUMENTS ", " documents)
message(STATUS "${pages}, ${CHANGELOG} and the ${named} release files "
  "named in ${documents} give the version ${VERSION}")
