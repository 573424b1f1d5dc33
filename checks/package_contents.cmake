# Makes a package of the build in BUILD_DIR with CPack's GENERATOR (DEB or
# ZIP) twice, in scratch folders, and fails unless both are the same bytes
# and nothing of the machine, or of who made them, shows in them: every
# entry is dated SOURCE_DATE_EPOCH, owned by root (by no one in a zip) and
# rwxr-xr-x or rw-r--r--, every folder rwxr-xr-x, the entries come in order
# of name, and a .deb's Installed-Size is counted from them alone. The first
# is made under the umask 077, the second under 070, with DEB_HOST_ARCH
# naming another machine's architecture, and as the user nobody (65534)
# where this runs as root: root owns what it makes, so that a package which
# took its owners from the files would look right if root alone made it.
# Both are made in a time zone where the date and time of SOURCE_DATE_EPOCH
# in UTC never happened, its clocks having skipped them. Fails too unless
# the package holds exactly EXPECTED (paths inside the package) and the
# folders they lie in, and each of STRIPPED without symbols or debug
# information as OBJDUMP reads them. Where dpkg-architecture is missing, a
# .deb cannot be made, and the test says so and is counted as skipped. Run as
#   cmake -DCPACK=<cpack> -DGENERATOR=DEB -DBUILD_DIR=<dir>
#         "-DEXPECTED=<path;path>" -DOBJDUMP=<objdump> "-DSTRIPPED=<path;path>"
#         -P checks/package_contents.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/objdump.cmake)

# A .deb is named for its programs' architecture by dpkg-architecture.
if(GENERATOR STREQUAL "DEB")
  execute_process(COMMAND dpkg-architecture --version
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    message("dpkg-architecture is missing: install dpkg-dev to make the .deb")
    return()
  endif()
endif()

set(out ${BUILD_DIR}/package-check-${GENERATOR})
file(REMOVE_RECURSE ${out})
# 2001-03-25 02:30 UTC; Central Europe's clocks went from 02:00 to 03:00
# that night. An even time, as the zip format's own date field counts in
# 2-second steps.
set(ENV{SOURCE_DATE_EPOCH} 985487400)
string(TIMESTAMP epoch_date "%Y-%m-%d %H:%M:%S" UTC)
set(ENV{TZ} CET-1CEST,M3.5.0,M10.5.0/3)

# Makes the package in the new folder `dir` under the umask `mask` and sets
# `var` to its path. Arguments after `mask` come before cpack's command.
function(make_package var dir mask)
  execute_process(
    COMMAND sh -c "umask ${mask} && exec \"$@\"" sh
      ${ARGN} ${CPACK} -G ${GENERATOR} -B ${dir} --config ${BUILD_DIR}/CPackConfig.cmake
    WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G ${GENERATOR} under the umask ${mask} failed:\n${log}")
  endif()
  file(GLOB package ${dir}/*.deb ${dir}/*.zip)
  list(LENGTH package count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack -G ${GENERATOR} made not one package in ${dir}")
  endif()
  set(${var} ${package} PARENT_SCOPE)
endfunction()

# Sets `var` to the listing of `package`, one entry a line: mode, owner,
# size, date and name.
function(list_package var package)
  if(GENERATOR STREQUAL "DEB")
    execute_process(COMMAND dpkg-deb --contents ${package}
      OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf ${package}
      OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  endif()
  if(NOT result EQUAL 0 OR NOT listing)
    message(FATAL_ERROR "cannot list ${package}")
  endif()
  set(${var} "${listing}" PARENT_SCOPE)
endfunction()

# Fails unless each entry of the listing is owned by root and has one of
# the modes of a package; sets `names_var` to the entries' names, in order,
# and `kib_var` to their size as Installed-Size counts it: each file's size
# in KiB rounded up, and 1 for a directory.
function(check_owners_and_modes listing package names_var kib_var)
  if(GENERATOR STREQUAL "DEB")
    set(owner "root/root")
  else()
    set(owner "0 +0 +0") # links, user and group
  endif()
  string(REGEX MATCHALL "[^\n]+" entries "${listing}")
  set(names "")
  set(kib 0)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES
        "^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) +${owner} +([0-9]+) .* ([^ ]+)$")
      message(FATAL_ERROR "${package}: not owned by root, or not a folder "
        "rwxr-xr-x or a file rwxr-xr-x or rw-r--r--:\n${entry}")
    endif()
    set(mode ${CMAKE_MATCH_1})
    set(size ${CMAKE_MATCH_2})
    list(APPEND names ${CMAKE_MATCH_3})
    if(mode MATCHES "^d")
      math(EXPR kib "${kib} + 1")
    else()
      math(EXPR kib "${kib} + (${size} + 1023) / 1024")
    endif()
  endforeach()
  set(${names_var} ${names} PARENT_SCOPE)
  set(${kib_var} ${kib} PARENT_SCOPE)
endfunction()

make_package(package ${out}/umask-077 077)
set(other_dir ${out}/umask-070)
set(other_maker env DEB_HOST_ARCH=s390x)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid EQUAL 0)
  # With the effective user and group nobody, which own what it makes, but
  # the real user root and the right to read and write any file, so that
  # it reads and writes root's build tree wherever that lies. No shell may
  # come between: a shell would take the real user back.
  set(other_dir ${out}/umask-070-nobody)
  file(MAKE_DIRECTORY ${other_dir})
  execute_process(COMMAND chown 65534:65534 ${other_dir})
  list(APPEND other_maker setpriv --euid=65534 --egid=65534 --clear-groups
    --inh-caps=+dac_override --ambient-caps=+dac_override)
endif()
make_package(other ${other_dir} 070 ${other_maker})
# The listings, and the dates of what is unpacked, read in UTC.
set(ENV{TZ} UTC0)

list_package(other_listing ${other})
check_owners_and_modes("${other_listing}" ${other} names kib)
list_package(listing ${package})
check_owners_and_modes("${listing}" ${package} names kib)
file(SHA256 ${package} hash)
file(SHA256 ${other} other_hash)
if(NOT hash STREQUAL other_hash)
  message(FATAL_ERROR "${package} and ${other} differ:\n${listing}\n${other_listing}")
endif()

set(sorted ${names})
list(SORT sorted)
if(NOT names STREQUAL sorted)
  message(FATAL_ERROR "${package}: entries out of order of name:\n${listing}")
endif()
# EXPECTED and each folder that holds one of them, its name ending in /.
set(wanted ${EXPECTED})
foreach(path IN LISTS EXPECTED)
  cmake_path(GET path PARENT_PATH folder)
  while(NOT folder STREQUAL "")
    list(APPEND wanted ${folder}/)
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES wanted)
list(SORT wanted)
if(NOT sorted STREQUAL wanted)
  string(REPLACE ";" "\n  " wanted "${wanted}")
  message(FATAL_ERROR
    "${package} holds:\n${listing}not exactly these entries:\n  ${wanted}")
endif()
if(GENERATOR STREQUAL "DEB")
  execute_process(
    COMMAND dpkg-deb --field ${package} Maintainer Description Installed-Size
    OUTPUT_VARIABLE fields)
  if(NOT fields MATCHES "Maintainer: [^\n]+<[^\n]+@[^\n]+>"
     OR NOT fields MATCHES "Description: [^\n]+\n [^\n]+")
    message(FATAL_ERROR "${package}: no maintainer or description:\n${fields}")
  endif()
  if(NOT fields MATCHES "Installed-Size: ${kib}\n")
    message(FATAL_ERROR "${package}: its entries count ${kib} KiB:\n${fields}")
  endif()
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
  objdump(headers ${contents}/${path} --syms --section-headers)
  string(REGEX REPLACE ".*SYMBOL TABLE:" "" symbols "${headers}")
  string(STRIP "${symbols}" symbols)
  if(headers MATCHES "[ \t]\.debug"
     OR NOT symbols MATCHES "^(no symbols)?$")
    message(FATAL_ERROR "${package}: ${path} is not stripped:\n${headers}")
  endif()
endforeach()
message(STATUS "${package} holds exactly ${EXPECTED} and their folders; "
  "${STRIPPED} stripped; every entry dated ${epoch_date}; ${other} is the same")
file(REMOVE_RECURSE ${out})
