# What a plain cmake --install puts in its prefix, the files README.md
# lists (INSTALLED: INSTALLED_PROGRAMS and INSTALLED_DOCUMENTS); and the
# package CPack makes of it here
# (PACKAGE_GENERATOR, with the tools it runs, PACKAGE_TOOLS), which holds
# the same (PACKAGE_EXPECTED, paths in the package), the programs stripped
# (PACKAGE_PROGRAMS), and a .deb the lintian override too. Each program of
# PROGRAMS comes with its manual page.
set(INSTALLED_PROGRAMS ${PROGRAMS})
list(TRANSFORM INSTALLED_PROGRAMS REPLACE "(.+)" "bin/\\1${CMAKE_EXECUTABLE_SUFFIX}")
if(WIN32)
  set(text_pages ${PROGRAMS})
  list(TRANSFORM text_pages APPEND .txt)
  set(INSTALLED_DOCUMENTS README.md LICENSE ${text_pages})
  set(INSTALLED ${INSTALLED_PROGRAMS} ${INSTALLED_DOCUMENTS})
  set(PACKAGE_GENERATOR ZIP)
  set(PACKAGE_TOOLS zip)
  # In the zip, everything lies in one folder named as the zip is.
  set(top ${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME})
  list(TRANSFORM INSTALLED_PROGRAMS PREPEND ${top}/ OUTPUT_VARIABLE PACKAGE_PROGRAMS)
  list(TRANSFORM INSTALLED PREPEND ${top}/ OUTPUT_VARIABLE PACKAGE_EXPECTED)
  return()
endif()

set(pages ${PROGRAMS})
list(TRANSFORM pages REPLACE "(.+)" "${CMAKE_INSTALL_MANDIR}/man1/\\1.1.gz")
set(docs ${CMAKE_INSTALL_DOCDIR})
set(INSTALLED_DOCUMENTS ${pages}
  ${docs}/README.md ${docs}/copyright ${docs}/changelog.gz)
set(INSTALLED ${INSTALLED_PROGRAMS} ${INSTALLED_DOCUMENTS})
tool_on_path(DPKG_DEB_PROGRAM dpkg-deb dpkg)
if(NOT DPKG_DEB_PROGRAM)
  string(JOIN ", " debs package_holds_programs_and_documents
    package_stops_and_names_a_missing_tool "the release_ tests")
  tests_left_out("${debs}" "dpkg-deb (Debian: dpkg) is not on PATH")
  return()
endif()
set(PACKAGE_GENERATOR DEB)
set(PACKAGE_TOOLS dpkg-architecture dpkg-deb)
list(TRANSFORM INSTALLED_PROGRAMS PREPEND ./usr/ OUTPUT_VARIABLE PACKAGE_PROGRAMS)
list(TRANSFORM INSTALLED PREPEND ./usr/ OUTPUT_VARIABLE PACKAGE_EXPECTED)
if(LINTIAN_OVERRIDE)
  list(APPEND PACKAGE_EXPECTED ./usr/${LINTIAN_OVERRIDE})
endif()
