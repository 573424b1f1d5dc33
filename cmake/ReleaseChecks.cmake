# Tests of what a release ships: the Windows programs' imports, hardening
# and resources, the ELF programs' static link, the manual pages, the
# examples of the documents, the installation and the packages.

set(SHIPPED_PROGRAMS "$<TARGET_FILE:pathmint>;$<TARGET_FILE:tailclip>")

if(WIN32 AND STATIC_LINK)
  add_test(NAME imports_only_system_dlls
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
      "-DFILES=${SHIPPED_PROGRAMS}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_imports.cmake)
endif()

if(WIN32)
  # The C library's checked calls need an optimised build.
  add_executable(fortified_memset cmake/fortified_memset-win32.cc)
  program_code(fortified_memset)
  add_test(NAME programs_are_hardened
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
      "-DFILES=${SHIPPED_PROGRAMS}"
      "-DFORTIFIED=$<$<NOT:$<CONFIG:Debug>>:$<TARGET_FILE:fortified_memset>>"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_hardening.cmake)

  add_test(NAME programs_carry_version_and_manifest
    COMMAND ${CMAKE_COMMAND} -DWINDRES=${CMAKE_RC_COMPILER}
      -DVERSION=${PROJECT_VERSION}
      "-DFILES=${SHIPPED_PROGRAMS}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_resources.cmake)
endif()

if(NOT WIN32 AND NOT APPLE AND STATIC_LINK)
  add_test(NAME programs_are_static
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
      "-DFILES=${SHIPPED_PROGRAMS}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_static.cmake)
endif()

set(MAN_PAGES ${PROJECT_SOURCE_DIR}/man/pathmint.1 ${PROJECT_SOURCE_DIR}/man/tailclip.1)
find_program(GROFF_PROGRAM groff)
if(NOT WIN32 AND GROFF_PROGRAM)
  add_test(NAME man_pages_render_without_warnings
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF_PROGRAM} "-DPAGES=${MAN_PAGES}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_man_pages.cmake)
endif()

# Every example of the documents, run as a reader would: the sh ones with
# this build's programs where the machine runs them itself, the cmd ones
# under Wine's cmd.
set(check_examples ${PROJECT_SOURCE_DIR}/cmake/check_examples)
set(documents ${PROJECT_SOURCE_DIR}/README.md ${MAN_PAGES})
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME examples_print_what_the_documents_show
    COMMAND ${check_examples} sh $<TARGET_FILE_DIR:pathmint> ${documents})
elseif(WINE_TEST_ENVIRONMENT)
  add_test(NAME cmd_examples_print_what_the_documents_show
    COMMAND ${check_examples} cmd ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE_DIR:pathmint> ${documents})
  set_tests_properties(cmd_examples_print_what_the_documents_show PROPERTIES
    FIXTURES_REQUIRED wine ENVIRONMENT "${WINE_TEST_ENVIRONMENT}")
endif()

# A plain cmake --install puts in its prefix the files README.md lists;
# the packages hold the same, the programs stripped, and a .deb the lintian
# override too, and nothing of the machine that made them.
if(WIN32)
  set(INSTALLED_PROGRAMS bin/pathmint.exe bin/tailclip.exe)
  set(INSTALLED ${INSTALLED_PROGRAMS} README.md LICENSE)
  set(PACKAGE_GENERATOR ZIP)
  set(PACKAGE_PROGRAMS ${INSTALLED_PROGRAMS})
  set(PACKAGE_EXPECTED ${INSTALLED})
else()
  set(docs ${CMAKE_INSTALL_DOCDIR})
  set(INSTALLED bin/pathmint bin/tailclip
    ${CMAKE_INSTALL_MANDIR}/man1/pathmint.1.gz
    ${CMAKE_INSTALL_MANDIR}/man1/tailclip.1.gz
    ${docs}/README.md ${docs}/copyright ${docs}/changelog.gz)
  find_program(DPKG_DEB_PROGRAM dpkg-deb)
  if(DPKG_DEB_PROGRAM)
    set(PACKAGE_GENERATOR DEB)
    set(PACKAGE_PROGRAMS ./usr/bin/pathmint ./usr/bin/tailclip)
    list(TRANSFORM INSTALLED PREPEND ./usr/ OUTPUT_VARIABLE PACKAGE_EXPECTED)
    if(LINTIAN_OVERRIDE)
      list(APPEND PACKAGE_EXPECTED ./usr/${LINTIAN_OVERRIDE})
    endif()
  endif()
endif()
add_test(NAME plain_install_holds_only_the_listed_files
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
    "-DEXPECTED=${INSTALLED}"
    -P ${PROJECT_SOURCE_DIR}/cmake/check_install.cmake)
if(PACKAGE_GENERATOR)
  add_test(NAME package_holds_programs_and_documents
    COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND}
      -DGENERATOR=${PACKAGE_GENERATOR} -DBUILD_DIR=${PROJECT_BINARY_DIR}
      "-DEXPECTED=${PACKAGE_EXPECTED}"
      -DOBJDUMP=${CMAKE_OBJDUMP} "-DSTRIPPED=${PACKAGE_PROGRAMS}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_package.cmake)
endif()
