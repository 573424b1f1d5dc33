# The ELF programs' hardening (checks/elf_hardening.cmake), read in the
# programs and in the objects of their own code; and the check itself, on
# a probe (hardening_probe-posix.cc) built as the programs are and once
# without each kind of hardening this build gives
# (checks/elf_hardening_test.cmake).

# Sets `var` to the object files of `targets` and of every library of this
# project that they link, directly or through another.
function(program_objects var)
  set(objects "")
  set(seen "")
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending target)
    if(TARGET ${target} AND NOT target IN_LIST seen)
      list(APPEND seen ${target})
      list(APPEND objects $<TARGET_OBJECTS:${target}>)
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if(libraries)
        list(APPEND pending ${libraries})
      endif()
    endif()
  endwhile()
  set(${var} ${objects} PARENT_SCOPE)
endfunction()

set(hardening -DREADELF=${CMAKE_READELF} -DLINK=${PROGRAM_LINK_OPTIONS}
  -DFORTIFIED=${FORTIFIED})
program_objects(objects ${PROGRAMS})
add_check(programs_are_hardened elf_hardening.cmake LABELS package
  ARGS ${hardening} "-DFILES=${SHIPPED_PROGRAMS}" "-DOBJECTS=${objects}")

# The probe `name`, built as the programs are but with the COMPILE and LINK
# options given after them, is one of PROBES: <name>|<program>|<object>.
set(PROBES "")
function(hardening_probe name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMPILE;LINK")
  add_executable(${name} hardening_probe-posix.cc)
  program_code(${name})
  target_compile_options(${name} PRIVATE ${arg_COMPILE})
  target_link_options(${name} PRIVATE ${arg_LINK})
  set(PROBES ${PROBES} "${name}|$<TARGET_FILE:${name}>|$<TARGET_OBJECTS:${name}>"
    PARENT_SCOPE)
endfunction()
hardening_probe(hardening_probe)
hardening_probe(hardening_probe_without_stack_protector
  COMPILE -fno-stack-protector)
# CMake would drop a second -U_FORTIFY_SOURCE as a repetition.
hardening_probe(hardening_probe_without_fortify
  COMPILE "SHELL:-U _FORTIFY_SOURCE")
hardening_probe(hardening_probe_with_exceptions COMPILE -fexceptions)
hardening_probe(hardening_probe_without_relro LINK LINKER:-z,norelro)
if(PROGRAM_LINK_OPTIONS STREQUAL "-static-pie")
  hardening_probe(hardening_probe_bound_lazily LINK LINKER:-z,lazy)
  hardening_probe(hardening_probe_without_pie LINK -no-pie)
endif()
if(HAVE_fcf_protection)
  hardening_probe(hardening_probe_without_control_flow_protection
    COMPILE -fcf-protection=none)
elseif(HAVE_mbranch_protection_standard)
  hardening_probe(hardening_probe_without_control_flow_protection
    COMPILE -mbranch-protection=none)
endif()
add_check(hardening_check_refuses_wrong_programs elf_hardening_test.cmake
  LABELS package
  ARGS ${hardening} "-DPROBES=${PROBES}")
