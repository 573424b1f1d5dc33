# Fails unless checks/elf_hardening.cmake accepts the probe built as
# the programs are (checks/hardening_probe-posix.cc), and refuses each probe
# built without one kind of hardening, and an empty list of programs or of
# objects. PROBES lists the probes built, each as <name>|<program>|<object>;
# READELF, LINK and FORTIFIED are the build's, as the check takes them.
# Every probe of the table below that this build can make must be there:
# those without a static-pie link where the programs have one, without
# fortified calls where they have them, and without control-flow
# protection on the machines that have it (x86 and AArch64). Run as
#   cmake -DREADELF=<readelf> -DLINK=<option>
#         -DFORTIFIED=<0|1> "-DPROBES=<probe;probe>" -P checks/elf_hardening_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/binutils.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

# Each probe: its name, where it is made, and what the check says of it.
set(table
  "hardening_probe|everywhere|"
  "hardening_probe_without_stack_protector|everywhere|no object calls __stack_chk_fail"
  "hardening_probe_without_fortify|fortified|calls printf unchecked"
  "hardening_probe_with_exceptions|everywhere|holds C++'s exception runtime"
  "hardening_probe_without_relro|everywhere|has no read-only relocations"
  "hardening_probe_bound_lazily|static-pie|is not bound at start"
  "hardening_probe_without_pie|static-pie|is not position-independent"
  "hardening_probe_without_control_flow_protection|control-flow|is not marked for control-flow protection")

# Runs the check on `files` and `objects`, and fails unless it accepts them
# where `complaint` is empty, or refuses them saying `complaint`.
function(expect what files objects complaint)
  set(args -DREADELF=${READELF} -DLINK=${LINK} -DFORTIFIED=${FORTIFIED}
    "-DFILES=${files}" "-DOBJECTS=${objects}")
  if(complaint STREQUAL "")
    accepts(elf_hardening "${what}" ${args})
  else()
    refuses(elf_hardening "${what}" "${complaint}" ${args})
  endif()
endfunction()

set(places everywhere)
if(FORTIFIED)
  list(APPEND places fortified)
endif()
if(LINK STREQUAL "-static-pie")
  list(APPEND places static-pie)
endif()
foreach(probe IN LISTS PROBES)
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 name)
  list(GET fields 1 program_${name})
  list(GET fields 2 object_${name})
endforeach()
readelf(header ${object_hardening_probe} --file-header)
if(header MATCHES "\n +Machine: +(Advanced Micro Devices X86-64|Intel 80386|AArch64)\n")
  list(APPEND places control-flow)
endif()

set(listed "")
foreach(row IN LISTS table)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 place)
  list(GET fields 2 complaint)
  list(APPEND listed ${name})
  if(NOT place IN_LIST places)
    message(STATUS "${name}: not for this build (${place} only)")
  elseif(NOT DEFINED program_${name})
    message(FATAL_ERROR "${name} is not among the probes built: ${PROBES}")
  else()
    expect(${name} ${program_${name}} ${object_${name}} "${complaint}")
  endif()
endforeach()
foreach(probe IN LISTS PROBES)
  string(REGEX REPLACE "\\|.*" "" name "${probe}")
  if(NOT name IN_LIST listed)
    message(FATAL_ERROR "the probe ${name} has no row in the table")
  endif()
endforeach()

expect("no program" "" ${object_hardening_probe} "FILES is empty: nothing to check")
expect("no object" ${program_hardening_probe} "" "OBJECTS is empty: nothing to check")
