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

# binutils' readelf reads the programs of every machine, and its output is
# what the check reads; a toolchain's own (llvm-readelf with clang) words
# it otherwise.
needed_tool(READELF_PROGRAM binutils "${TESTS_NEED}" NAMES readelf)
program_objects(objects ${PROGRAMS})
# glibc's headers check the printf family for GCC alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(printf_checked ${FORTIFIED})
else()
  set(printf_checked 0)
endif()
add_project_test(programs_are_hardened LABELS package
  COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF_PROGRAM}
    -DLINK=${PROGRAM_LINK_OPTIONS} -DFORTIFIED=${printf_checked}
    "-DFILES=${SHIPPED_PROGRAMS}" "-DOBJECTS=${objects}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/elf_hardening.cmake)
