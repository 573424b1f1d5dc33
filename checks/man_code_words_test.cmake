# Fails unless checks/man_code_words.cmake refuses each wrong page below,
# saying what is wrong with it, and an empty list of pages, and accepts a
# page whose code words are kept whole. The first two wrong pages repeat a
# bold word so often that some width puts one at the end of a line. The
# pages are written in SCRATCH. Run as
#   cmake -DGROFF=<groff> -DSCRATCH=<dir> -P checks/man_code_words_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

set(start ".TH WRONG 1\n.SH DESCRIPTION\n")
string(REPEAT ".B \\%hyphenation\nand\n" 40 repeated)
file(WRITE ${SCRATCH}/whole.1 "${start}A bold word kept whole:\n${repeated}so on.\n")
# A word of prose that starts with a capital letter, as a name does: groff
# hyphenates it unless the page lists it after .hw.
string(REPEAT "and Hyphenation\n" 40 names)
file(WRITE ${SCRATCH}/hyphenated_name.1 "${start}A name:\n${names}so on.\n")
file(WRITE ${SCRATCH}/name_listed.1
  "${start}.hw Hyphenation\nA name:\n${names}so on.\n")
string(REPEAT ".B hyphenation\nand\n" 40 repeated)
file(WRITE ${SCRATCH}/hyphenated_code_word.1
  "${start}A bold word that groff may hyphenate:\n${repeated}so on.\n")
string(REPEAT ".B in-out-up\nand\n" 40 repeated)
file(WRITE ${SCRATCH}/code_word_with_hyphens.1 "${start}A bold word whose"
  " plain hyphens are break points, as no \\- is:\n${repeated}so on.\n")
# Nothing set in bold or italic: the man macros set even a heading bold.
file(WRITE ${SCRATCH}/no_code_word.1 "")

# Runs the check on the page `name` of SCRATCH, and fails unless it accepts
# it where `complaint` is empty, or refuses it saying `complaint`.
function(expect name complaint)
  set(args -DGROFF=${GROFF} -DPAGES=${SCRATCH}/${name}.1
    -DWORK_DIR=${SCRATCH}/work)
  if(complaint STREQUAL "")
    accepts(man_code_words ${name} ${args})
  else()
    refuses(man_code_words ${name} "${complaint}" ${args})
  endif()
endfunction()

expect(whole "")
expect(name_listed "")
# Where groff hyphenated the word, it ends its first part in the check's
# soft hyphen; where it broke it after a plain hyphen, in that hyphen.
expect(hyphenated_code_word "‸\" / \"")
expect(code_word_with_hyphens "-\" / \"")
expect(hyphenated_name "a word that starts with a capital letter: \"Hy")
expect(no_code_word "no code word")
refuses(man_code_words "no page" "PAGES is empty: nothing to check" -DGROFF=${GROFF}
  -DPAGES= -DWORK_DIR=${SCRATCH}/work)
file(REMOVE_RECURSE ${SCRATCH})
