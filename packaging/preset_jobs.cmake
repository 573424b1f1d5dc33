# Prints the number of jobs that the build preset PRESET of CMakePresets.json
# in SOURCE_DIR runs, its own or the one it inherits: the one number of
# parallel jobs, which packaging/release takes where the caller's
# CMAKE_BUILD_PARALLEL_LEVEL does not say another. Run as
#   cmake -DSOURCE_DIR=<dir> -DPRESET=<name> -P packaging/preset_jobs.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" buildPresets)
set(name ${PRESET})
while(name)
  set(preset "")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON found GET "${presets}" buildPresets ${index} name)
    if(found STREQUAL name)
      string(JSON preset GET "${presets}" buildPresets ${index})
    endif()
  endforeach()
  if(NOT preset)
    message(FATAL_ERROR "CMakePresets.json has no build preset ${name}")
  endif()
  string(JSON jobs ERROR_VARIABLE none GET "${preset}" jobs)
  if(NOT none)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${jobs})
    return()
  endif()
  # The first preset it inherits, named alone or in a list.
  string(JSON name ERROR_VARIABLE none GET "${preset}" inherits)
  if(name MATCHES "^\\[")
    string(JSON name GET "${name}" 0)
  endif()
endwhile()
message(FATAL_ERROR "the build preset ${PRESET} of CMakePresets.json sets no jobs")
