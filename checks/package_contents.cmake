# Makes a package of the build in BUILD_DIR with CPack's GENERATOR (DEB or
# ZIP) in a scratch folder, and fails unless it holds each of EXPECTED
# (paths inside the package) and each of STRIPPED, those without symbols
# or debug information as OBJDUMP reads them, and unless nothing of the
# machine shows in it: every entry is dated SOURCE_DATE_EPOCH, owned by
# root and rwxr-xr-x or rw-r--r--, the entries come in order of name, and
# a .deb's Installed-Size is counted from them alone. The package is made
# under the umask 002, and in a time zone where the date and time of
# SOURCE_DATE_EPOCH in UTC never happened, its clocks having skipped them.
# Run as
#   cmake -DCPACK=<cpack> -DGENERATOR=DEB -DBUILD_DIR=<dir>
#         "-DEXPECTED=<path;path>" -DOBJDUMP=<objdump> "-DSTRIPPED=<path;path>"
#         -P checks/package_contents.cmake
cmake_minimum_required(VERSION 3.25)

set(out ${BUILD_DIR}/package-check-${GENERATOR})
file(REMOVE_RECURSE ${out})
# 2001-03-25 02:30 UTC; Central Europe's clocks went from 02:00 to 03:00
# that night. An even time, as the zip format's own date field counts in
# 2-second steps.
set(ENV{SOURCE_DATE_EPOCH} 985487400)
string(TIMESTAMP epoch_date "%Y-%m-%d %H:%M:%S" UTC)
set(ENV{TZ} CET-1CEST,M3.5.0,M10.5.0/3)
execute_process(
  COMMAND sh -c "umask 002 && exec \"$@\"" sh
    ${CPACK} -G ${GENERATOR} -B ${out} --config ${BUILD_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${BUILD_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G ${GENERATOR} failed:\n${log}")
endif()
# The listings, and the dates of what is unpacked, read in UTC.
set(ENV{TZ} UTC0)

if(GENERATOR STREQUAL "DEB")
  file(GLOB package ${out}/*.deb)
  execute_process(COMMAND dpkg-deb --contents ${package}
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  execute_process(
    COMMAND dpkg-deb --field ${package} Maintainer Description Installed-Size
    OUTPUT_VARIABLE fields)
  if(NOT fields MATCHES "Maintainer: [^\n]+<[^\n]+@[^\n]+>"
     OR NOT fields MATCHES "Description: [^\n]+\n [^\n]+")
    message(FATAL_ERROR "${package}: no maintainer or description:\n${fields}")
  endif()
  set(owner "root/root")
else()
  file(GLOB package ${out}/*.zip)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf ${package}
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  set(owner "0 +0 +0") # links, user and group
endif()
if(NOT result EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cannot list the package made in ${out}")
endif()

foreach(path IN LISTS EXPECTED)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${path}")
  if(NOT listing MATCHES "${pattern}(\n|$)")
    message(FATAL_ERROR "${package} lacks ${path}; it holds:\n${listing}")
  endif()
endforeach()
# Mode, owner, size, date and name of each entry; the size in KiB rounded
# up, and 1 for a directory, as Installed-Size counts it.
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
set(names "")
set(kib 0)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(d|-)(rwxr-xr-x|rw-r--r--) +${owner} +([0-9]+) .* ([^ ]+)$")
    message(FATAL_ERROR
      "${package}: not owned by root, or not rwxr-xr-x or rw-r--r--:\n${entry}")
  endif()
  list(APPEND names ${CMAKE_MATCH_4})
  if(CMAKE_MATCH_1 STREQUAL "d")
    math(EXPR kib "${kib} + 1")
  else()
    math(EXPR kib "${kib} + (${CMAKE_MATCH_3} + 1023) / 1024")
  endif()
endforeach()
set(sorted ${names})
list(SORT sorted)
if(NOT names STREQUAL sorted)
  message(FATAL_ERROR "${package}: entries out of order of name:\n${listing}")
endif()
if(GENERATOR STREQUAL "DEB" AND NOT fields MATCHES "Installed-Size: ${kib}\n")
  message(FATAL_ERROR "${package}: its entries count ${kib} KiB:\n${fields}")
endif()

set(contents ${out}/contents)
file(MAKE_DIRECTORY ${contents})
if(GENERATOR STREQUAL "DEB")
  execute_process(COMMAND dpkg-deb -x ${package} ${contents})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package}
    WORKING_DIRECTORY ${contents})
endif()
foreach(name IN LISTS names)
  file(TIMESTAMP ${contents}/${name} date "%Y-%m-%d %H:%M:%S" UTC)
  if(NOT date STREQUAL epoch_date)
    message(FATAL_ERROR
      "${package}: ${name} is dated ${date}, not ${epoch_date} (SOURCE_DATE_EPOCH)")
  endif()
endforeach()
foreach(path IN LISTS STRIPPED)
  file(GLOB program ${contents}/${path} ${contents}/*/${path})
  execute_process(COMMAND ${OBJDUMP} --syms --section-headers ${program}
    OUTPUT_VARIABLE headers RESULT_VARIABLE result)
  string(REGEX REPLACE ".*SYMBOL TABLE:" "" symbols "${headers}")
  string(STRIP "${symbols}" symbols)
  if(NOT result EQUAL 0 OR headers MATCHES "[ \t]\.debug"
     OR NOT symbols MATCHES "^(no symbols)?$")
    message(FATAL_ERROR "${package}: ${path} is not stripped:\n${headers}")
  endif()
endforeach()
message(STATUS "${package} holds ${EXPECTED}; ${STRIPPED} stripped; "
  "every entry dated ${epoch_date}")
file(REMOVE_RECURSE ${out})
