# The ELF programs' static link and hardening (checks/elf_hardening.cmake),
# read in the programs and in the objects of their own code.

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

program_objects(objects ${PROGRAMS})
add_project_test(programs_are_hardened LABELS package
  COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF}
    -DLINK=${PROGRAM_LINK_OPTIONS} -DFORTIFIED=${FORTIFIED}
    "-DFILES=${SHIPPED_PROGRAMS}" "-DOBJECTS=${objects}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/elf_hardening.cmake)
