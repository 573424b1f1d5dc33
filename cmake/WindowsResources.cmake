# `program_resources(target description [MANIFEST manifest])`: on Windows,
# gives a program its version resource and application manifest, made from
# packaging/windows/program.rc.in, the manifest being
# packaging/windows/program.manifest unless MANIFEST names another. The
# description is what Explorer and the task manager show for the file.
if(WIN32)
  enable_language(RC)
endif()

function(program_resources target description)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "MANIFEST" "")
  set(PROGRAM ${target})
  set(DESCRIPTION "${description}")
  set(MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest)
  if(arg_MANIFEST)
    set(MANIFEST ${arg_MANIFEST})
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${MANIFEST})
endfunction()
