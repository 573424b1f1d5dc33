# Fails unless every place outside the build that gives the version gives
# VERSION, the version of project() in CMakeLists.txt: the .TH line of each
# manual page of PAGES, the top entry of the changelog CHANGELOG, and each
# release file name that the DOCUMENTS give (NAME, the packages' name, then
# "-" or "_" and a version; the source package's files then ".dsc" or
# ".tar.xz"). Those are
# read by users and by other checks as they stand, so they are written out
# rather than made from project(), and this check ties them to it. The
# documents must name one release file at least. The date of each .TH line
# (2026-12-20) must be the day that the top entry was signed on, as its
# last line, in Debian's format, writes it
# (" -- Name <mail>  Sun, 20 Dec 2026 06:40:00 +0000"). Run as
# The changelog is read with DPKG_PARSECHANGELOG. Run as
#   cmake -DVERSION=<x.y.z> -DNAME=<name> "-DPAGES=<a.1;b.1>" -DCHANGELOG=<file>
#         -DDPKG_PARSECHANGELOG=<dpkg-parsechangelog> "-DDOCUMENTS=<a.md;b.md>"
#         -P checks/versions.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
require_inputs(VERSION NAME PAGES CHANGELOG DPKG_PARSECHANGELOG DOCUMENTS)

# Sets `var` to the number of the line of `text` where `at` falls.
function(line_at var text at)
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" ends "${before}")
  list(LENGTH ends count)
  math(EXPR line "${count} + 1")
  set(${var} ${line} PARENT_SCOPE)
endfunction()

# The changelog as Debian's own reader takes it: the version of its top
# entry, and the date that entry was signed on, as written. A word of
# warning from the reader (a sign-off line not in Debian's form, say)
# fails the check too.
function(changelog_field var field)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CHANGELOG} -S ${field}
    OUTPUT_VARIABLE value ERROR_VARIABLE errors RESULT_VARIABLE result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG} cannot be read as Debian's changelog:\n${errors}")
  endif()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

changelog_field(changelog_version Version)
if(NOT changelog_version STREQUAL VERSION)
  message(FATAL_ERROR
    "${CHANGELOG}: its top entry is of the version ${changelog_version}, not ${VERSION}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(JOIN months "|" month_names)
changelog_field(signed Date)
if(NOT signed MATCHES "^[A-Z][a-z][a-z], ([0-9][0-9]?) (${month_names}) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${CHANGELOG}: its top entry is signed on \"${signed}\", "
    "not a date such as \"Sun, 20 Dec 2026 06:40:00 +0000\"")
endif()
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
math(EXPR day "${CMAKE_MATCH_1}")
foreach(part month day)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(date ${CMAKE_MATCH_3}-${month}-${day})

foreach(page IN LISTS PAGES)
  file(READ ${page} text)
  # .TH title section date "program version" ...
  if(NOT text MATCHES "(^|\n)\\.TH [^ \n]+ [^ \n]+ ([^ \n]+) \"[^ \"\n]+ ([^\"\n]*)\"")
    message(FATAL_ERROR "${page}: no .TH line that gives a program and its version")
  endif()
  if(NOT CMAKE_MATCH_3 STREQUAL VERSION)
    message(FATAL_ERROR
      "${page}: its .TH line gives the version ${CMAKE_MATCH_3}, not ${VERSION}")
  endif()
  if(NOT CMAKE_MATCH_2 STREQUAL date)
    message(FATAL_ERROR "${page}: its .TH line gives the date ${CMAKE_MATCH_2}, "
      "not ${date}, that of the top entry of ${CHANGELOG}")
  endif()
endforeach()

set(named 0)
foreach(document IN LISTS DOCUMENTS)
  file(READ ${document} text)
  string(REGEX MATCHALL "${NAME}[-_][0-9][0-9A-Za-z.+~]*[0-9A-Za-z]" names "${text}")
  foreach(name IN LISTS names)
    math(EXPR named "${named} + 1")
    string(LENGTH "${NAME}-" skip)
    string(SUBSTRING "${name}" ${skip} -1 version)
    # The source package, NAME_VERSION.dsc and NAME_VERSION.tar.xz, has
    # letters after the version.
    string(REGEX REPLACE "\\.(dsc|tar\\.xz)$" "" version "${version}")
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
  "named in ${documents} give the version ${VERSION}, and the pages and the "
  "changelog the date ${date}")
