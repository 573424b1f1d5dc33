# `render_man_page`: the one way the project renders a manual page, for the
# Windows zip's text pages (packaging/page_as_text.cmake) and for the checks
# that each page renders without a warning (checks/man_pages.cmake) and
# keeps its code words whole (checks/man_code_words.cmake). For scripts
# (cmake -P).
#
#   render_man_page(<groff> <page> <var> [WIDTH <columns>] [HYPHENATE]
#                   [FONTS] [PREAMBLE <file>])
#
# Sets <var> to <page> as man shows it on a UTF-8 terminal, but as plain
# text: groff's man macros for the utf8 device, with grotty giving neither
# bold nor underlining, by escape sequences or overstrikes (-P-cbou); with
# FONTS, bold and italic characters come as grotty's overstrikes (-P-c: the
# character, a backspace and the character again; an underscore, a
# backspace and the character). Lines are <columns> wide (groff's LL and LT
# registers; 78 by default, as groff's man macros set it for a terminal).
# Words are hyphenated only with HYPHENATE, as man hyphenates them. The
# roff of PREAMBLE is read before the page. groff takes macros from the
# home directory and settings from GROFF_ variables: it runs without those
# variables and with an empty home, so that the text depends on the page
# and groff alone. Any warning of groff (-ww), a failure, or a control
# character in the text other than the line end (and, with FONTS, the
# backspace) stops the script, naming the page.
function(render_man_page groff page var)
  cmake_parse_arguments(PARSE_ARGV 3 arg "HYPHENATE;FONTS" "WIDTH;PREAMBLE" "")
  if(arg_FONTS)
    set(options -man -Tutf8 -P-c -ww)
  else()
    set(options -man -Tutf8 -P-cbou -ww)
  endif()
  if(NOT arg_HYPHENATE)
    list(APPEND options -rHY=0)
  endif()
  if(DEFINED arg_WIDTH)
    list(APPEND options -rLL=${arg_WIDTH}n -rLT=${arg_WIDTH}n)
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} -E environment
    OUTPUT_VARIABLE environment)
  string(REGEX MATCHALL "(^|\n)GROFF_[A-Za-z0-9_]*=" settings "${environment}")
  list(TRANSFORM settings REPLACE "^\n?(.*)=$" "--unset=\\1")
  string(RANDOM LENGTH 16 tag)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/groff-home-${tag})
  file(MAKE_DIRECTORY ${home})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${settings} HOME=${home}
      ${groff} ${options} ${arg_PREAMBLE} ${page}
    OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE result)
  file(REMOVE_RECURSE ${home})
  list(JOIN options " " options)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page} (groff ${options}):\n${warnings}")
  endif()
  string(ASCII 1 2 3 4 5 6 7 9 11 12 13 14 15 16 17 18 19 20 21 22 23 24
    25 26 27 28 29 30 31 127 controls)
  if(NOT arg_FONTS)
    string(ASCII 8 backspace)
    string(APPEND controls ${backspace})
  endif()
  if(text MATCHES "[^\n]*[${controls}][^\n]*")
    message(FATAL_ERROR "${page} (groff ${options}) holds a control "
      "character, in this line:\n${CMAKE_MATCH_0}")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
