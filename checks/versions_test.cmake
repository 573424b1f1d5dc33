# Fails unless checks/versions.cmake refuses each wrong input below, saying
# what is wrong with it, and each input empty, and accepts the project's
# own files, which the wrong ones are copies of with one change (in OUT,
# made afresh): a manual page of another version, and one without its .TH
# line; a changelog with an entry of another version on top; README.md
# with one release file name of another version, and with the record's
# name of another version; and documents that name no release file. The
# inputs are those of the check. Run as
#   cmake -DVERSION=<x.y.z> -DNAME=<name> "-DPAGES=<a.1;b.1>" -DCHANGELOG=<file>
#         "-DDOCUMENTS=<README.md;b.md>" -DOUT=<dir> -P checks/versions_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

file(REMOVE_RECURSE ${OUT})
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" numbers "${VERSION}")
math(EXPR patch "${CMAKE_MATCH_3} + 1")
set(other ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${patch})
list(GET PAGES 0 page)
list(GET DOCUMENTS 0 readme)
cmake_path(GET page FILENAME page_name)
cmake_path(GET readme FILENAME readme_name)

# Writes OUT/`name`, the file `source` with the first `old` made `new`.
function(changed_copy name source old new)
  file(READ ${source} text)
  string(FIND "${text}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${source} holds no ${old} to change")
  endif()
  string(SUBSTRING "${text}" 0 ${at} before)
  string(LENGTH "${old}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${text}" ${after} -1 rest)
  file(WRITE ${OUT}/${name} "${before}${new}${rest}")
endfunction()

file(STRINGS ${page} th LIMIT_COUNT 1 REGEX "^\\.TH ")
string(REPLACE " ${VERSION}\"" " ${other}\"" th_other "${th}")
changed_copy(other_version/${page_name} ${page} "${th}" "${th_other}")
changed_copy(no_th/${page_name} ${page} "${th}\n" "")
file(READ ${CHANGELOG} entries)
changed_copy(changelog ${CHANGELOG} "(${VERSION})" "(${other})")
file(WRITE ${OUT}/changelog_under_another
  "${NAME} (${other}) unstable; urgency=medium\n\n  * Another.\n\n -- a <a@b.invalid>  Mon, 21 Dec 2026 06:40:00 +0000\n\n${entries}")
changed_copy(other_name/${readme_name} ${readme} "${NAME}-${VERSION}-" "${NAME}-${other}-")
changed_copy(other_record/${readme_name} ${readme} "${NAME}_${VERSION}.buildinfo"
  "${NAME}_${other}.buildinfo")
file(READ ${readme} text)
string(FIND "${text}" "${NAME}-${VERSION}-" at)
string(SUBSTRING "${text}" 0 ${at} before)
string(REGEX MATCHALL "\n" ends "${before}")
list(LENGTH ends line)
math(EXPR line "${line} + 1")

function(list_argument var name)
  string(REPLACE ";" "\\;" value "${ARGN}")
  set(${var} "-D${name}=${value}" PARENT_SCOPE)
endfunction()
list_argument(pages PAGES ${PAGES})
list_argument(documents DOCUMENTS ${DOCUMENTS})
set(fixed -DVERSION=${VERSION} -DNAME=${NAME})
set(changelog -DCHANGELOG=${CHANGELOG})

accepts(versions "the project's files" ${fixed} ${pages} ${changelog} ${documents})
foreach(empty VERSION NAME PAGES CHANGELOG DOCUMENTS)
  refuses(versions "no ${empty}" "${empty} is empty: nothing to check"
    -DVERSION=${VERSION} -DNAME=${NAME} ${pages} ${changelog} ${documents} -D${empty}=)
endforeach()
list_argument(wrong PAGES ${PAGES} ${OUT}/other_version/${page_name})
refuses(versions "a page of another version, after the right ones"
  "${OUT}/other_version/${page_name}: its .TH line gives the version ${other}, not ${VERSION}"
  ${fixed} "${wrong}" ${changelog} ${documents})
refuses(versions "a page without its .TH line"
  "${OUT}/no_th/${page_name}: no .TH line"
  ${fixed} -DPAGES=${OUT}/no_th/${page_name} ${changelog} ${documents})
refuses(versions "a changelog of another version"
  "${OUT}/changelog: its top entry is of the version ${other}, not ${VERSION}"
  ${fixed} ${pages} -DCHANGELOG=${OUT}/changelog ${documents})
refuses(versions "a changelog with an entry of another version on top"
  "${OUT}/changelog_under_another: its top entry is of the version ${other}"
  ${fixed} ${pages} -DCHANGELOG=${OUT}/changelog_under_another ${documents})
list_argument(wrong DOCUMENTS ${DOCUMENTS} ${OUT}/other_name/${readme_name})
refuses(versions "a document that names a release file of another version"
  "${OUT}/other_name/${readme_name}, line ${line}: the release file ${NAME}-${other} is of the version ${other}, not ${VERSION}"
  ${fixed} ${pages} ${changelog} "${wrong}")
list_argument(wrong DOCUMENTS ${DOCUMENTS} ${OUT}/other_record/${readme_name})
refuses(versions "a document that names a record of another version"
  "the release file ${NAME}_${other}.buildinfo is of the version ${other}, not ${VERSION}"
  ${fixed} ${pages} ${changelog} "${wrong}")
list_argument(wrong DOCUMENTS ${PAGES})
refuses(versions "documents that name no release file" "name no release file"
  ${fixed} ${pages} ${changelog} "${wrong}")
file(REMOVE_RECURSE ${OUT})
