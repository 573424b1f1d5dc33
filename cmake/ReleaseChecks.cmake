# Tests of what a release ships: the Windows programs' imports, hardening
# and resources, the ELF programs' static link, the manual pages and the
# packages.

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

find_program(GROFF_PROGRAM groff)
if(NOT WIN32 AND GROFF_PROGRAM)
  add_test(NAME man_pages_render_without_warnings
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF_PROGRAM}
      "-DPAGES=${PROJECT_SOURCE_DIR}/man/pathmint.1;${PROJECT_SOURCE_DIR}/man/tailclip.1"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_man_pages.cmake)
endif()

# The packages hold the stripped programs and their documents.
if(WIN32)
  set(PACKAGE_GENERATOR ZIP)
  set(PACKAGE_PROGRAMS bin/pathmint.exe bin/tailclip.exe)
  set(PACKAGE_EXPECTED ${PACKAGE_PROGRAMS} README.md LICENSE)
else()
  find_program(DPKG_DEB_PROGRAM dpkg-deb)
  if(DPKG_DEB_PROGRAM)
    set(PACKAGE_GENERATOR DEB)
    set(docs ./usr/share/doc/${PROJECT_NAME})
    set(PACKAGE_PROGRAMS ./usr/bin/pathmint ./usr/bin/tailclip)
    set(PACKAGE_EXPECTED ${PACKAGE_PROGRAMS}
      ./usr/share/man/man1/pathmint.1.gz ./usr/share/man/man1/tailclip.1.gz
      ${docs}/copyright ${docs}/changelog.gz)
  endif()
endif()
if(PACKAGE_GENERATOR)
  add_test(NAME package_holds_programs_and_documents
    COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND}
      -DGENERATOR=${PACKAGE_GENERATOR} -DBUILD_DIR=${PROJECT_BINARY_DIR}
      "-DEXPECTED=${PACKAGE_EXPECTED}"
      -DOBJDUMP=${CMAKE_OBJDUMP} "-DSTRIPPED=${PACKAGE_PROGRAMS}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_package.cmake)
endif()
