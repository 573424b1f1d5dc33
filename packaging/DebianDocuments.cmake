# The documents a POSIX installation holds, laid out as Debian expects
# them: manual pages and the changelog compressed with gzip -9n (no time
# stamp, so that two builds give the same bytes), LICENSE as a copyright
# file in Debian's machine-readable format, and the override for a lintian
# tag that does not fit static-pie programs.

tool_on_path(GZIP_PROGRAM gzip gzip REQUIRED "to compress the manual pages")
set(documents ${PROJECT_BINARY_DIR}/documents)

# Compresses `source` into documents/`name`.gz at build time.
function(gzipped_document source name)
  set(copy ${documents}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP_PROGRAM} -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY GZIPPED_DOCUMENTS ${copy}.gz)
endfunction()

install_folders(${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
foreach(program IN LISTS PROGRAMS)
  gzipped_document(${PROJECT_SOURCE_DIR}/man/${program}.1 ${program}.1)
  install(FILES ${documents}/${program}.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
gzipped_document(${PROJECT_SOURCE_DIR}/debian/changelog changelog)
get_property(gzipped GLOBAL PROPERTY GZIPPED_DOCUMENTS)
add_custom_target(documents ALL DEPENDS ${gzipped})

# Everything below the copyright line of LICENSE is the licence itself.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n+(.+)$")
  message(FATAL_ERROR "LICENSE has no copyright line followed by terms")
endif()
set(holders ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE ${documents}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${holders}
License: Expat
 ${terms}
")

install(FILES README.md ${documents}/copyright ${documents}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Only lintian reads the override, and only in a Debian package: a plain
# cmake --install leaves it out, and cpack adds it to the .deb alone (see
# CPackPerGenerator.cmake).
if(STATIC_LINK AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(LINTIAN_OVERRIDE
    ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides/${PROJECT_NAME})
  install(FILES debian/pathmint-tailclip.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    RENAME ${PROJECT_NAME} COMPONENT lintian EXCLUDE_FROM_ALL)
endif()
