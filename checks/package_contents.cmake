# Makes a package of the build in BUILD_DIR with CPack's GENERATOR (DEB or
# ZIP) twice, in scratch folders of its own, and fails unless
# packaging/check-release-files, beside it, finds them one package of the
# programs STRIPPED names made twice alike, right in its name, programs and
# entries: every entry, a .deb's control files too, dated SOURCE_DATE_EPOCH,
# owned by root (by no one in a zip) and rwxr-xr-x or rw-r--r--, in order of
# name, and a .deb's Installed-Size counted from them alone.
# SOURCE_DATE_EPOCH is set in 2099, later than the clock: the packaging
# tools only move later dates down to it, and would leave the time of the
# run on what they write. The first package is made under the umask 077, the
# second under 070, with DEB_HOST_ARCH naming another machine's
# architecture, and as the user nobody (65534) where this runs as root: root
# owns what it makes, so that a package which took its owners from the files
# would look right if root alone made it. Both are made in a time zone where
# the date and time of SOURCE_DATE_EPOCH in UTC never happened, its clocks
# having skipped them. Fails too unless the package holds exactly EXPECTED
# (paths inside the package) and the folders they lie in, a .deb names its
# maintainer and describes itself, and each of STRIPPED is without symbols
# or debug information as OBJDUMP reads them. Where dpkg-architecture is
# missing, a .deb cannot be made, and the test says so and is counted as
# skipped. Nothing that cmake --install or cpack left in the build tree,
# which an install as root may own, is written into: cpack runs from copies
# of the build's install script and CPack configuration
# (install_script.cmake). Run as
#   cmake -DCPACK=<cpack> -DGENERATOR=DEB -DBUILD_DIR=<dir>
#         "-DEXPECTED=<path;path>" -DOBJDUMP=<objdump> "-DSTRIPPED=<path;path>"
#         -P checks/package_contents.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/ToolOnPath.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/install_script.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/binutils.cmake)

# A .deb is read with dpkg-deb, and named for its programs' architecture
# by dpkg-architecture.
if(GENERATOR STREQUAL "DEB")
  tool_on_path(DPKG_DEB_PROGRAM dpkg-deb dpkg REQUIRED "to read the .deb")
  tool_on_path(DPKG_ARCHITECTURE_PROGRAM dpkg-architecture dpkg-dev)
  if(NOT DPKG_ARCHITECTURE_PROGRAM)
    message("dpkg-architecture is missing: install dpkg-dev to make the .deb")
    return()
  endif()
endif()

# Scratch folders of this run alone, in the build tree.
execute_process(COMMAND mktemp -d ${BUILD_DIR}/package-check-${GENERATOR}-XXXXXX
  OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
package_config_copy(${BUILD_DIR} ${out}/config config)
# 2099-03-29 02:30 UTC; Central Europe's clocks go from 02:00 to 03:00
# that night. An even time, as the zip format's own date field counts in
# 2-second steps.
set(ENV{SOURCE_DATE_EPOCH} 4078434600)
set(ENV{TZ} CET-1CEST,M3.5.0,M10.5.0/3)

# Makes the package in the new folder `dir` under the umask `mask` and sets
# `var` to its path. Arguments after `mask` come before cpack's command.
function(make_package var dir mask)
  execute_process(
    COMMAND sh -c "umask ${mask} && exec \"$@\"" sh
      ${ARGN} ${CPACK} -G ${GENERATOR} -B ${dir} --config ${config}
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

# Sets `var` to the names of the entries of `package`, in their order.
function(package_names var package)
  if(GENERATOR STREQUAL "DEB")
    execute_process(COMMAND ${DPKG_DEB_PROGRAM} --fsys-tarfile ${package} COMMAND tar -t
      OUTPUT_VARIABLE listing RESULTS_VARIABLE results)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${package}
      OUTPUT_VARIABLE listing RESULTS_VARIABLE results)
  endif()
  if(NOT results MATCHES "^0(;0)?$" OR NOT listing)
    message(FATAL_ERROR "cannot list ${package}")
  endif()
  string(REGEX MATCHALL "[^\n]+" names "${listing}")
  set(${var} ${names} PARENT_SCOPE)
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

# Both are one package, made alike, and right.
set(programs "")
foreach(path IN LISTS STRIPPED)
  cmake_path(GET path STEM program)
  list(APPEND programs ${program})
endforeach()
list(JOIN programs " " programs)
execute_process(
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/../packaging/check-release-files -s
    -p "${programs}" -d $ENV{SOURCE_DATE_EPOCH} ${package} ${other}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${log}")
endif()

package_names(names ${package})
set(sorted ${names})
list(SORT sorted)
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
  string(REPLACE ";" "\n  " sorted "${sorted}")
  string(REPLACE ";" "\n  " wanted "${wanted}")
  message(FATAL_ERROR
    "${package} holds:\n  ${sorted}\nnot exactly these entries:\n  ${wanted}")
endif()
if(GENERATOR STREQUAL "DEB")
  execute_process(COMMAND ${DPKG_DEB_PROGRAM} --field ${package} Maintainer Description
    OUTPUT_VARIABLE fields)
  if(NOT fields MATCHES "Maintainer: [^\n]+<[^\n]+@[^\n]+>"
     OR NOT fields MATCHES "Description: [^\n]+\n [^\n]+")
    message(FATAL_ERROR "${package}: no maintainer or description:\n${fields}")
  endif()
endif()

set(contents ${out}/contents)
file(MAKE_DIRECTORY ${contents})
if(GENERATOR STREQUAL "DEB")
  execute_process(COMMAND ${DPKG_DEB_PROGRAM} -x ${package} ${contents})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package}
    WORKING_DIRECTORY ${contents})
endif()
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
  "${STRIPPED} stripped; ${other} is the same; both pass check-release-files")
file(REMOVE_RECURSE ${out})
