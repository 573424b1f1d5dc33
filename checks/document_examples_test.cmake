# Fails unless the examples runner, RUNNER, rejects each document in
# documents_to_reject with a line that names the example that is wrong (its
# file and line) and says what is wrong with it, and accepts the documents
# in documents_to_accept. BIN holds the programs. Run as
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
