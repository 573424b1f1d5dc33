# Run by CPack once it has made a package (CPACK_POST_BUILD_SCRIPTS): remakes
# it so that two builds of one commit give the same bytes on any machine, by
# any user, under any umask, in any time zone. CPack dates each entry
# SOURCE_DATE_EPOCH where that is set, but takes the rest from the machine:
# - the staged directories are made under the builder's umask (CMake 3.25
#   takes the install's directory permissions only as the mode of mkdir),
#   and an unprivileged extraction applies it once more. Each entry is made
#   rwxr-xr-x, or rw-r--r-- where no one may run it.
# - a .deb's Installed-Size adds up the sizes of the staged directories, which
#   the file system sets (4 KiB each on ext4, less on tmpfs). dpkg-deb builds
#   it again with the size counted by dpkg-gencontrol's rule: each file's
#   size in KiB, rounded up, and 1 KiB for each directory. The fields gain
#   Built-Using where CPackPerGenerator.cmake found the glibc of static
#   programs.
# - dpkg-deb only moves a date later than SOURCE_DATE_EPOCH down to it, and
#   the extracted root and control files are dated when they are written:
#   with SOURCE_DATE_EPOCH later than the clock (a clock behind, or a
#   commit dated ahead) they would keep the time of the build. Every entry
#   is dated SOURCE_DATE_EPOCH before the package is built again.
# - a zip lists its entries in the order the file system hands them out, with
#   the builder's user and group and times of the builder's time zone. zip -X
#   makes it again from the staged files, sorted by name, with no owner and
#   its times in UTC (the 2-second steps of the zip format's own field),
#   and with an entry for the top folder, which CPack leaves out.
# Its tools are those on PATH, as a shell finds them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/ToolOnPath.cmake)
set(ENV{TZ} UTC0)

# Runs a command and fails with its output if it fails.
function(run)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed:\n${log}")
  endif()
endfunction()

# Gives every entry under `tree`, `tree` too, the modes of a package.
function(set_package_modes tree)
  run(chmod -R a=rX,u+w ${tree})
endfunction()

# Dates each of the entries after `dir` (paths in `dir`) SOURCE_DATE_EPOCH,
# where that is set.
function(date_entries dir)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC)
    run(touch -h -t ${stamp} ${ARGN} WORKING_DIRECTORY ${dir})
  endif()
endfunction()

function(repack_deb package)
  tool_on_path(DPKG_DEB_PROGRAM dpkg-deb dpkg REQUIRED "to make ${package}")
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
  file(REMOVE_RECURSE ${tree})
  run(${DPKG_DEB_PROGRAM} --raw-extract ${package} ${tree})
  set_package_modes(${tree})
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  list(FILTER entries EXCLUDE REGEX "^DEBIAN(/|$)")
  set(kib 1) # the root directory
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${tree}/${entry})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${tree}/${entry} size)
      math(EXPR kib "${kib} + (${size} + 1023) / 1024")
    endif()
  endforeach()
  set(control ${tree}/DEBIAN/control)
  set(field "(^|\n)Installed-Size: [0-9]+\n")
  file(READ ${control} fields)
  if(NOT fields MATCHES "${field}")
    message(FATAL_ERROR "${package} has no Installed-Size:\n${fields}")
  endif()
  string(REGEX REPLACE "${field}" "\\1Installed-Size: ${kib}\n" fields "${fields}")
  if(CPACK_DEBIAN_BUILT_USING)
    string(REPLACE "\nDescription: " "\nBuilt-Using: ${CPACK_DEBIAN_BUILT_USING}\nDescription: "
      fields "${fields}")
  endif()
  file(WRITE ${control} "${fields}")
  file(GLOB_RECURSE all LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  date_entries(${tree} . ${all})
  run(${DPKG_DEB_PROGRAM} --root-owner-group -Zgzip --build ${tree} ${package})
  file(REMOVE_RECURSE ${tree})
endfunction()

function(repack_zip package)
  tool_on_path(ZIP_PROGRAM zip zip REQUIRED "to make ${package}")
  set_package_modes(${CPACK_TEMPORARY_DIRECTORY})
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE
    ${CPACK_TOPLEVEL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
  cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top)
  list(APPEND entries ${top})
  list(SORT entries)
  date_entries(${CPACK_TOPLEVEL_DIRECTORY} ${entries})
  set(names ${CPACK_TOPLEVEL_DIRECTORY}/zip-entries)
  list(JOIN entries "\n" lines)
  file(WRITE ${names} "${lines}\n")
  file(REMOVE ${package})
  run(${ZIP_PROGRAM} -X -q ${package} -@
    INPUT_FILE ${names} WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    repack_deb(${package})
  elseif(package MATCHES "\\.zip$")
    repack_zip(${package})
  endif()
endforeach()
