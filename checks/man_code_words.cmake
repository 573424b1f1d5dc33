# Fails unless each of PAGES keeps every code word whole on one line
# wherever man may break its lines: a word set in bold or italic (a
# command, a variable, a path, a program's name, a placeholder) is neither
# hyphenated nor broken after a dash within it, so that what a reader
# copies runs. Prose may be hyphenated, but for a word that starts with a
# capital letter (of ASCII), so that no name reads as "Power-Shell" or
# "Win-dows"; a word at the start of a sentence is held to it too, as
# nothing here tells it from a name. Each page is rendered as man renders
# it on a terminal (cmake/RenderManPage.cmake, words hyphenated, bold and
# italic kept), at every line length from 58 to 140 columns: man gives a
# terminal of W columns a line of 39W/40 (58 to 136 for 60 to 140 columns),
# and `-rLL` asks for any length up to 140. Any warning of groff fails too
# (at a narrow width, a code phrase longer than the line). A page with no
# code word at all fails, since nothing of it was checked. WORK_DIR is a
# scratch folder of its own. checks/man_code_words_test.cmake tries the
# check on wrong pages. Run as
#   cmake -DGROFF=<groff> "-DPAGES=<a.1;b.1>" -DWORK_DIR=<dir> -P checks/man_code_words.cmake
cmake_minimum_required(VERSION 3.25)

set(shortest_line 58)
set(longest_line 140)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/RenderManPage.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
require_inputs(PAGES)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# Where groff hyphenates a word it writes its soft hyphen; here that is a
# character no page holds, so that a break groff made is told apart from a
# hyphen or dash that the page itself has.
set(soft_hyphen "‸")
set(marking ${WORK_DIR}/soft_hyphen.roff)
file(WRITE ${marking} ".shc \\[u2038]\n")

# grotty's old output (-c) sets a bold character as the character, a
# backspace and the character again, an italic one as an underscore, a
# backspace and the character.
string(ASCII 8 backspace)
string(ASCII 1 code_mark)
string(ASCII 2 semicolon)
string(ASCII 3 left_bracket)
string(ASCII 4 right_bracket)
string(ASCII 5 backslash)
string(ASCII 128 continuation_first)
string(ASCII 191 continuation_last)
string(ASCII 192 lead_first)
string(ASCII 255 lead_last)
set(lead "[${lead_first}-${lead_last}]")
set(continuation "[${continuation_first}-${continuation_last}]")
set(glyph "(${lead}${continuation}+|[^${backspace}])")
set(dash "(‐|–|—|-)")

# The page rendered at `columns`, in `text`, as man renders it but for
# grotty's old output, which shows the fonts; any warning fails.
function(render page columns text)
  render_man_page(${GROFF} ${page} output WIDTH ${columns} HYPHENATE FONTS
    PREAMBLE ${marking})
  set(${text} "${output}" PARENT_SCOPE)
endfunction()

# The `line` as the reader sees it, in `shown`, and in `marked` with each
# character of a code word preceded by code_mark, trailing blanks gone.
function(read_line line shown marked)
  string(REPLACE "_${backspace}" "${code_mark}" fonts "${line}")
  string(REGEX REPLACE "${glyph}${backspace}${glyph}" "${code_mark}\\1"
    fonts "${fonts}")
  string(REPLACE "${code_mark}${code_mark}" "${code_mark}" fonts "${fonts}")
  string(REGEX REPLACE " +$" "" fonts "${fonts}")
  string(REPLACE "${code_mark}" "" plain "${fonts}")
  set(${shown} "${plain}" PARENT_SCOPE)
  set(${marked} "${fonts}" PARENT_SCOPE)
endfunction()

# In `faults`, a line for each place where `page` breaks a code word, or
# hyphenates a word that starts with a capital letter, at some width (the
# two parts of the word), or "no code word" when it sets nothing in bold or
# italic; only those of the first width that breaks one.
function(broken_words page faults)
  set(found "")
  set(code_seen FALSE)
  foreach(columns RANGE ${shortest_line} ${longest_line})
    if(NOT found STREQUAL ""
        OR (columns GREATER shortest_line AND NOT code_seen))
      break()
    endif()
    render(${page} ${columns} text)
    set(before_shown "")
    set(before "")
    # One list entry a line: the semicolons, brackets and backslashes that
    # a list reads as its own are set aside.
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${left_bracket}" text "${text}")
    string(REPLACE "]" "${right_bracket}" text "${text}")
    string(REPLACE "\\" "${backslash}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    foreach(line IN LISTS lines)
      read_line("${line}" shown marked)
      if(marked MATCHES "${code_mark}")
        set(code_seen TRUE)
      endif()
      # The line before ends in a hyphen groff added to a code word, or it
      # and this one hold the two parts of a code word broken after a dash;
      # or it ends in a hyphen groff added to a word with a capital first.
      set(code_starts FALSE)
      if(marked MATCHES "^ *${code_mark}")
        set(code_starts TRUE)
      endif()
      set(kind "")
      if(before MATCHES "${code_mark}${soft_hyphen}$"
          OR (code_starts AND before MATCHES "${soft_hyphen}$")
          OR (code_starts AND before MATCHES "${code_mark}${dash}$"))
        set(kind "a code word")
      elseif(before_shown MATCHES "(^| )[^ A-Za-z0-9]*[A-Z][^ ]*${soft_hyphen}$")
        set(kind "a word that starts with a capital letter")
      endif()
      if(NOT kind STREQUAL "")
        string(REGEX MATCH "[^ ]*$" first "${before_shown}")
        string(REGEX MATCH "^ *[^ ]*" second "${shown}")
        string(STRIP "${second}" second)
        foreach(part first second)
          string(REPLACE "${semicolon}" ";" ${part} "${${part}}")
          string(REPLACE "${left_bracket}" "[" ${part} "${${part}}")
          string(REPLACE "${right_bracket}" "]" ${part} "${${part}}")
          string(REPLACE "${backslash}" "\\" ${part} "${${part}}")
        endforeach()
        string(APPEND found
          "at ${columns} columns, ${kind}: \"${first}\" / \"${second}\"\n")
      endif()
      set(before "${marked}")
      set(before_shown "${shown}")
    endforeach()
  endforeach()
  if(NOT code_seen)
    set(found "no code word")
  endif()
  set(${faults} "${found}" PARENT_SCOPE)
endfunction()

set(failed "")
foreach(page IN LISTS PAGES)
  broken_words(${page} faults)
  if(faults STREQUAL "")
    message(STATUS "${page}: every code word, and every word that starts "
      "with a capital letter, whole at ${shortest_line} to ${longest_line} columns")
  else()
    string(APPEND failed "${page} breaks a word that must stay whole:\n${faults}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT failed STREQUAL "")
  message(FATAL_ERROR "${failed}")
endif()
