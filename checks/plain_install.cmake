# Installs the build in BUILD_DIR as a plain cmake --install does, under
# the umask 077, into a prefix in OUT, a scratch folder it makes afresh, and
# fails unless the prefix holds exactly PROGRAMS and DOCUMENTS (paths in the
# prefix) and the folders they lie in, every folder and program rwxr-xr-x
# and every document rw-r--r--, so that anyone may use them whatever the
# umask; and unless each document but a compressed one is plain text, with
# no control character but tab and line feed (a page rendered with
# overstrikes or a terminal's escapes has them). Of the build tree it
# writes nothing but OUT (checks/install_script.cmake). Run as
#   cmake -DBUILD_DIR=<dir> -DOUT=<dir> "-DPROGRAMS=<path;path>"
#         "-DDOCUMENTS=<path;path>" -P checks/plain_install.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/install_script.cmake)
require_inputs(BUILD_DIR OUT PROGRAMS DOCUMENTS)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(prefix ${OUT}/prefix)
install_script_copy(${BUILD_DIR} ${OUT} script)
# Of the caller's environment, these would move what an install puts or
# make links of it.
unset(ENV{DESTDIR})
unset(ENV{CMAKE_INSTALL_MODE})
execute_process(
  COMMAND sh -c "umask 077 && exec \"$@\"" sh
    ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${prefix} -P ${script}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

# The paths wanted, "." being the prefix, and the mode of each, as find
# gives it, in wanted_<path>.
set(wanted .)
set(wanted_. drwxr-xr-x)
foreach(kind IN ITEMS PROGRAMS DOCUMENTS)
  foreach(path IN LISTS ${kind})
    list(APPEND wanted ${path})
    if(kind STREQUAL "PROGRAMS")
      set(wanted_${path} -rwxr-xr-x)
    else()
      set(wanted_${path} -rw-r--r--)
    endif()
    cmake_path(GET path PARENT_PATH folder)
    while(NOT folder STREQUAL "")
      list(APPEND wanted ${folder})
      set(wanted_${folder} drwxr-xr-x)
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES wanted)

execute_process(COMMAND find . -printf "%M %p\\n"
  WORKING_DIRECTORY ${prefix} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR listing STREQUAL "")
  message(FATAL_ERROR "cannot list ${prefix}")
endif()
string(REGEX REPLACE " \\./" " " listing "${listing}")
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
set(installed "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^([^ ]+) (.+)$" matched "${entry}")
  list(APPEND installed ${CMAKE_MATCH_2})
  set(installed_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
endforeach()
list(SORT installed)

set(more ${installed})
list(REMOVE_ITEM more ${wanted})
set(missing ${wanted})
list(REMOVE_ITEM missing ${installed})
if(more OR missing)
  string(REPLACE ";" "\n  " more "${more}")
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "cmake --install put in ${prefix} what is not "
    "listed:\n  ${more}\nand not what is listed:\n  ${missing}")
endif()
foreach(path IN LISTS installed)
  if(NOT installed_${path} STREQUAL wanted_${path})
    cmake_path(APPEND prefix ${path} OUTPUT_VARIABLE shown)
    cmake_path(NORMAL_PATH shown)
    message(FATAL_ERROR "${shown} is ${installed_${path}}, not ${wanted_${path}}")
  endif()
endforeach()

# Every control character but tab (09) and line feed (0a), as hexadecimal.
set(control "^(0[0-8]|0[b-f]|1[0-9a-f]|7f)$")
foreach(path IN LISTS DOCUMENTS)
  if(path MATCHES "\\.gz$")
    continue()
  endif()
  file(READ ${prefix}/${path} hex HEX)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(found ${bytes})
  list(FILTER found INCLUDE REGEX "${control}")
  if(found)
    list(GET found 0 byte)
    list(FIND bytes ${byte} at)
    list(SUBLIST bytes 0 ${at} before)
    list(FILTER before INCLUDE REGEX "^0a$")
    list(LENGTH before line)
    math(EXPR line "${line} + 1")
    message(FATAL_ERROR
      "${path}, line ${line}: the control character 0x${byte}, which plain text has not")
  endif()
endforeach()

list(SORT wanted)
list(JOIN wanted ", " wanted)
message(STATUS "cmake --install puts exactly ${wanted}, for all to use, "
  "and the documents are plain text")
file(REMOVE_RECURSE ${OUT})
