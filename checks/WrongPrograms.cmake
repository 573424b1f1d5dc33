# Each check of the programs' files is tried on a table of wrong programs
# that it must refuse (checks/<check>_test.cmake, through refusals.cmake).
# Most are tailclip made as the programs are but for one thing, made by
# `tailclip_copy(name)`: WITHOUT takes link options away, LINK and COMPILE
# add some.
function(tailclip_copy name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WITHOUT;LINK;COMPILE")
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tailclip/tailclip.cc)
  target_link_libraries(${name} PRIVATE tailclip_core consoletext)
  program_code(${name})
  get_target_property(options ${name} LINK_OPTIONS)
  foreach(option IN LISTS arg_WITHOUT)
    if(NOT option IN_LIST options)
      message(FATAL_ERROR "${name}: tailclip is not linked with ${option}")
    endif()
    list(REMOVE_ITEM options ${option})
  endforeach()
  set_target_properties(${name} PROPERTIES LINK_OPTIONS "${options}")
  target_link_options(${name} PRIVATE ${arg_LINK})
  target_compile_options(${name} PRIVATE ${arg_COMPILE})
endfunction()

# For the checks of a static link: an object file, which has no program
# headers and no import table.
if(STATIC_LINK)
  add_library(tailclip_object OBJECT ${PROJECT_SOURCE_DIR}/tailclip/tailclip.cc)
  target_link_libraries(tailclip_object PRIVATE consoletext)
  program_code(tailclip_object)
endif()
