# The documents a Windows installation holds: README.md, LICENSE, and each
# manual page as plain UTF-8 text, since Windows has no man. The text is
# rendered from the page at build time, so each rule is written once.

needed_tool(GROFF_PROGRAM groff-base "to render the manual pages as text"
  NAMES groff)
set(documents ${PROJECT_BINARY_DIR}/documents)
set(texts "")
foreach(page IN LISTS PROGRAMS)
  set(text ${documents}/${page}.txt)
  add_custom_command(OUTPUT ${text}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF_PROGRAM}
      -DPAGE=${PROJECT_SOURCE_DIR}/man/${page}.1 -DTEXT=${text}
      -P ${PROJECT_SOURCE_DIR}/packaging/page_as_text.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1
      ${PROJECT_SOURCE_DIR}/packaging/page_as_text.cmake
      ${PROJECT_SOURCE_DIR}/cmake/RenderManPage.cmake
    VERBATIM)
  list(APPEND texts ${text})
endforeach()
add_custom_target(documents ALL DEPENDS ${texts})

install(FILES README.md LICENSE ${texts} DESTINATION .)
