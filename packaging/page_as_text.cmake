# Renders the manual page PAGE as plain UTF-8 text into TEXT: as man shows
# it on a terminal, without bold, underlining or hyphenation, so that a
# word can be searched for. groff takes macros from the home directory and
# settings from GROFF_ variables; both are set aside, so that the text
# depends on the page and groff alone. Any warning fails. Run as
#   cmake -DGROFF=<groff> -DPAGE=<page.1> -DTEXT=<page.txt> -P packaging/page_as_text.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -E environment
  OUTPUT_VARIABLE environment)
string(REGEX MATCHALL "(^|\n)GROFF_[A-Za-z0-9_]*=" settings "${environment}")
foreach(setting IN LISTS settings)
  string(REGEX REPLACE "^\n?(.*)=$" "\\1" name "${setting}")
  unset(ENV{${name}})
endforeach()
set(home ${TEXT}.home)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
set(ENV{HOME} ${home})

execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rHY=0 -ww ${PAGE}
  OUTPUT_FILE ${TEXT}.new ERROR_VARIABLE warnings RESULT_VARIABLE result)
file(REMOVE_RECURSE ${home})
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  file(REMOVE ${TEXT}.new)
  message(FATAL_ERROR "${PAGE}:\n${warnings}")
endif()
file(RENAME ${TEXT}.new ${TEXT})
