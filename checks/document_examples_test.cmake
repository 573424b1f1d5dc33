# Fails unless the examples runner, RUNNER, rejects each document in
# documents_to_reject with a line that names the example that is wrong (its
# file and line) and says what is wrong with it, and accepts the documents
# in documents_to_accept; and unless its commands mode hands out the one
# block of commands of right.md, as shown and as root runs it, and refuses
# right.1, which has none. BIN holds the programs. Run as
#   cmake -DRUNNER=<document_examples> -DBIN=<dir> -P checks/document_examples_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each wrong document: the line of its wrong example, and what the runner
# says of it.
set(printed_other "printed (+) other than shown (-)")
set(wrong_documents
  "another_line.md|6|${printed_other}"
  "script_exits_2.md|5|exit status 2"
  "fails_under_pipefail.md|6|the commands' exit statuses differ between shells"
  "guid_of_version_1.md|5|${printed_other}"
  "guid_of_another_variant.md|6|${printed_other}"
  "two_blanks_shown_as_one.md|3|${printed_other}"
  "wrong_length.md|3|${printed_other}"
  "second_example_wrong.md|10|${printed_other}")

# `text` as a regular expression that matches it alone.
function(literal text result)
  string(REGEX REPLACE "([][()+*?.^$|\\])" "\\\\\\1" escaped "${text}")
  set(${result} "${escaped}" PARENT_SCOPE)
endfunction()

# Runs the runner on `documents` in `dir`, which it then names as given.
function(run_examples dir documents status output)
  execute_process(COMMAND ${RUNNER} sh ${BIN} ${documents}
    WORKING_DIRECTORY ${dir}
    OUTPUT_VARIABLE printed ERROR_VARIABLE printed RESULT_VARIABLE result)
  set(${status} "${result}" PARENT_SCOPE)
  set(${output} "${printed}" PARENT_SCOPE)
endfunction()

set(reject_dir ${CMAKE_CURRENT_LIST_DIR}/documents_to_reject)
file(GLOB present RELATIVE ${reject_dir} ${reject_dir}/*)
set(listed "")
foreach(entry IN LISTS wrong_documents)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 document)
  list(GET fields 1 line)
  list(GET fields 2 complaint)
  list(APPEND listed ${document})
  run_examples(${reject_dir} ${document} status output)
  if(status EQUAL 0)
    message(FATAL_ERROR "${document} was accepted, wrong as it is:\n${output}")
  endif()
  literal("${document}:${line}" place)
  literal("${complaint}" what)
  if(NOT output MATCHES "(^|\n)${place}[:,] [^\n]*${what}")
    message(FATAL_ERROR "${document} was rejected, but with no line that "
      "names ${document}:${line} and says \"${complaint}\":\n${output}")
  endif()
  message(STATUS "${document}: rejected at line ${line}")
endforeach()

# A document left out of the table would be passed over unseen.
list(SORT present)
list(SORT listed)
if(NOT present STREQUAL listed)
  message(FATAL_ERROR "documents_to_reject holds ${present}, the table lists ${listed}")
endif()

set(accept_dir ${CMAKE_CURRENT_LIST_DIR}/documents_to_accept)
file(GLOB right RELATIVE ${accept_dir} ${accept_dir}/*)
run_examples(${accept_dir} "${right}" status output)
list(JOIN right ", " right)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${right}: rejected, right as they are:\n${output}")
endif()
message(STATUS "${right}: accepted")

# The commands mode, into a folder of its own in the current one.
set(commands ${CMAKE_CURRENT_BINARY_DIR}/document_commands)
set(shown "sudo apt-get update && sudo apt-get install -y make &&\n(cd build && sudo make install)\n")
set(as_root "apt-get update && apt-get install -y make &&\n(cd build && make install)\n")
foreach(document right.md right.1)
  file(REMOVE_RECURSE ${commands})
  file(MAKE_DIRECTORY ${commands})
  execute_process(COMMAND ${RUNNER} commands ${commands} ${document}
    WORKING_DIRECTORY ${accept_dir}
    OUTPUT_VARIABLE printed ERROR_VARIABLE printed RESULT_VARIABLE status)
  file(GLOB written RELATIVE ${commands} ${commands}/*)
  list(SORT written)
  if(document STREQUAL "right.md")
    if(NOT status EQUAL 0 OR NOT written STREQUAL "1;1.root")
      message(FATAL_ERROR "the commands of right.md: status ${status}, "
        "files ${written}:\n${printed}")
    endif()
    file(READ ${commands}/1 first)
    file(READ ${commands}/1.root first_as_root)
    if(NOT first STREQUAL shown OR NOT first_as_root STREQUAL as_root)
      message(FATAL_ERROR "the commands of right.md came out as\n${first}"
        "and as root\n${first_as_root}")
    endif()
    message(STATUS "right.md: its block of commands handed out")
  elseif(status EQUAL 0 OR NOT written STREQUAL ""
      OR NOT printed MATCHES "no block of commands found in right.1")
    message(FATAL_ERROR "right.1 has no block of commands, yet the commands "
      "mode gave status ${status} and ${written}:\n${printed}")
  else()
    message(STATUS "right.1: refused, having no block of commands")
  endif()
endforeach()
file(REMOVE_RECURSE ${commands})
