# What `cmake --install` puts where, and the packages CPack makes of it:
# a .deb (cpack -G DEB) on Debian, a zip (cpack -G ZIP) for Windows.

# The folders an installation makes are rwxr-xr-x whatever the umask, its
# programs rwxr-xr-x and its documents rw-r--r-- (the packages' entries get
# the same modes again in repack_reproducibly.cmake).
include(packaging/InstallFolders.cmake)
install_folders(${CMAKE_INSTALL_BINDIR})
install(TARGETS ${PROGRAMS})

if(WIN32)
  include(packaging/WindowsDocuments.cmake)
else()
  include(packaging/DebianDocuments.cmake)
endif()

set(PACKAGE_MAINTAINER
  "pathmint and tailclip maintainers <maintainers@pathmint-tailclip.invalid>"
  CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME pathmint-tailclip)
set(CPACK_PACKAGE_VENDOR "pathmint and tailclip maintainers")
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "temporary file names and trailing trims for the command line")
# Lines of the extended description, as a package manager shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "pathmint prints a path name for a new temporary file: an existing"
  "directory from TMPDIR, TMP, TEMPDIR or TEMP, up to 4 bytes of a prefix,"
  "and the 32 hexadecimal digits of a fresh random GUID."
  "tailclip strips trailing white space and then trailing characters from"
  "a set, prints the result with its length, and exits with the length.")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/CPackPerGenerator.cmake)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# cpack names a .deb's architecture from the build's compiler
# (CPackPerGenerator.cmake).
set(CPACK_BUILD_CXX_COMPILER ${CMAKE_CXX_COMPILER})
set(CPACK_BUILD_CXX_FLAGS ${CMAKE_CXX_FLAGS})
# A .deb of static programs names the glibc they hold (CPackPerGenerator.cmake).
set(CPACK_BUILD_STATIC_LINK ${STATIC_LINK})
# Static programs depend on nothing; dynamic ones on what they link, which
# dpkg-shlibdeps can tell only of the machine's own architecture.
if(NOT STATIC_LINK AND NOT CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# Two builds of one commit give packages of the same bytes.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/repack_reproducibly.cmake)

include(CPack)
