# Fails unless the examples runner, RUNNER, rejects each document in
# documents_to_reject with a line that names where it is wrong (the file,
# and the line of the wrong example) and says what is wrong, and accepts
# the documents in documents_to_accept; and unless its commands mode hands
# out the one block of commands of right.md, as shown and as root runs it,
# and refuses right.1, which has none, and a folder that holds a file
# already. BIN holds the programs. Run as
#   cmake -DRUNNER=<document_examples> -DBIN=<dir> -P checks/document_examples_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each wrong document, with the mode that runs it: the line of its wrong
# example (none where the document or the run as a whole is wrong), and
# what the runner says of it. The cmd cases find no example to run, so
# they need no Wine: the one they are given is a command that fails.
set(printed_other "printed (+) other than shown (-)")
set(wrong_documents
  "sh|another_line.md|6|${printed_other}"
  "sh|script_exits_2.md|5|exit status 2"
  "sh|fails_under_pipefail.md|6|the commands' exit statuses differ between shells"
  "sh|guid_of_version_1.md|5|${printed_other}"
  "sh|guid_of_another_variant.md|6|${printed_other}"
  "sh|two_blanks_shown_as_one.md|3|${printed_other}"
  "sh|wrong_length.md|3|${printed_other}"
  "sh|second_example_wrong.md|10|${printed_other}"
  "sh|output_follows_no_example.md|10|this ```text block follows no example"
  "sh|cmd_example_without_output.md|6|this cmd example shows no output"
  "sh|no_example.md||holds no example and no block of commands"
  "sh|every_example_marked_not_run.md||no sh example found"
  "cmd|every_example_marked_not_run.md||no cmd example found")

# `text` as a regular expression that matches it alone.
function(literal text result)
  string(REGEX REPLACE "([][()+*?.^$|\\])" "\\\\\\1" escaped "${text}")
  set(${result} "${escaped}" PARENT_SCOPE)
endfunction()

# Runs the runner in `mode` on `documents` in `dir`, which it then names as
# given.
function(run_examples mode dir documents status output)
  if(mode STREQUAL "cmd")
    set(mode cmd false)
  endif()
  execute_process(COMMAND ${RUNNER} ${mode} ${BIN} ${documents}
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
  list(GET fields 0 mode)
  list(GET fields 1 document)
  list(GET fields 2 line)
  list(GET fields 3 complaint)
  list(APPEND listed ${document})
  run_examples(${mode} ${reject_dir} ${document} status output)
  if(status EQUAL 0)
    message(FATAL_ERROR "${document} was accepted in the ${mode} mode, wrong "
      "as it is:\n${output}")
  endif()
  set(where ${document})
  if(NOT line STREQUAL "")
    string(APPEND where ":${line}")
  endif()
  literal("${where}" place)
  literal("${complaint}" what)
  if(NOT output MATCHES "(^|\n)${place}[:,] [^\n]*${what}")
    message(FATAL_ERROR "${document} was rejected in the ${mode} mode, but "
      "with no line that names ${where} and says \"${complaint}\":\n${output}")
  endif()
  message(STATUS "${document}: rejected in the ${mode} mode at ${where}")
endforeach()

# A document left out of the table would be passed over unseen.
list(SORT present)
list(REMOVE_DUPLICATES listed)
list(SORT listed)
if(NOT present STREQUAL listed)
  message(FATAL_ERROR "documents_to_reject holds ${present}, the table lists ${listed}")
endif()

set(accept_dir ${CMAKE_CURRENT_LIST_DIR}/documents_to_accept)
file(GLOB right RELATIVE ${accept_dir} ${accept_dir}/*)
run_examples(sh ${accept_dir} "${right}" status output)
list(JOIN right ", " right)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${right}: rejected, right as they are:\n${output}")
endif()
message(STATUS "${right}: accepted")

# The commands mode, into a folder of its own in the current one.
set(commands ${CMAKE_CURRENT_BINARY_DIR}/document_commands)
# Hands out the blocks of commands of `document` into that folder, made
# anew, where the runner finds `left_there` (a file name, or none); gives
# the status, what the runner printed and the files the folder then holds.
function(hand_out document left_there status output files)
  file(REMOVE_RECURSE ${commands})
  file(MAKE_DIRECTORY ${commands})
  if(NOT left_there STREQUAL "")
    file(WRITE ${commands}/${left_there} "")
  endif()
  execute_process(COMMAND ${RUNNER} commands ${commands} ${document}
    WORKING_DIRECTORY ${accept_dir}
    OUTPUT_VARIABLE printed ERROR_VARIABLE printed RESULT_VARIABLE result)
  file(GLOB written RELATIVE ${commands} ${commands}/*)
  list(SORT written)
  set(${status} "${result}" PARENT_SCOPE)
  set(${output} "${printed}" PARENT_SCOPE)
  set(${files} "${written}" PARENT_SCOPE)
endfunction()

hand_out(right.md "" status printed written)
if(NOT status EQUAL 0 OR NOT written STREQUAL "1;1.root")
  message(FATAL_ERROR "the commands of right.md: status ${status}, "
    "files ${written}:\n${printed}")
endif()
file(READ ${commands}/1 first)
file(READ ${commands}/1.root first_as_root)
set(shown "sudo apt-get update && sudo apt-get install -y make &&\n(cd build && sudo make install)\n")
set(as_root "apt-get update && apt-get install -y make &&\n(cd build && make install)\n")
if(NOT first STREQUAL shown OR NOT first_as_root STREQUAL as_root)
  message(FATAL_ERROR "the commands of right.md came out as\n${first}"
    "and as root\n${first_as_root}")
endif()
message(STATUS "right.md: its block of commands handed out")

hand_out(right.1 "" status printed written)
if(status EQUAL 0 OR NOT written STREQUAL ""
    OR NOT printed MATCHES "(^|\n)right\\.1: no block of commands found")
  message(FATAL_ERROR "right.1 has no block of commands, yet the commands "
    "mode gave status ${status} and ${written}:\n${printed}")
endif()
message(STATUS "right.1: refused, having no block of commands")

# Blocks left from another run would be taken for this one's.
hand_out(right.md 1 status printed written)
if(status EQUAL 0 OR NOT written STREQUAL "1"
    OR NOT printed MATCHES "is not an empty folder")
  message(FATAL_ERROR "the commands mode, into a folder that holds a file, "
    "gave status ${status} and ${written}:\n${printed}")
endif()
message(STATUS "a folder that holds a file: refused for the blocks of commands")
file(REMOVE_RECURSE ${commands})
