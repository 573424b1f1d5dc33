# What `cmake --install` puts where: the programs, and their manual pages
# (as they are: Debian's dh_compress compresses them in the package,
# debian/ holds the rest of it); for Windows the programs and the documents
# of WindowsDocuments.cmake, and the zip CPack makes of them (cpack -G ZIP).
install(TARGETS ${PROGRAMS})

if(NOT WIN32)
  foreach(program IN LISTS PROGRAMS)
    install(FILES man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  return()
endif()

include(packaging/WindowsDocuments.cmake)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)
