# Read by cpack for each package it makes, with CPACK_GENERATOR naming that
# package's kind. A .deb also holds the install component lintian (the
# override of a lintian tag), which a plain cmake --install leaves out.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
  ${build_dir} ${CPACK_PACKAGE_NAME} lintian /)

# A .deb is for the architecture its programs are built for, which Debian
# names from the build compiler's target triplet (aarch64-linux-gnu: arm64;
# i386-linux-gnu for -m32). Where that cannot be had, no package is made:
# CPack would name the machine's. -f keeps a DEB_HOST_ARCH of the caller's
# from taking the place of the triplet's.
separate_arguments(flags UNIX_COMMAND "${CPACK_BUILD_CXX_FLAGS}")
execute_process(COMMAND ${CPACK_BUILD_CXX_COMPILER} ${flags} -print-multiarch
  OUTPUT_VARIABLE triplet OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT triplet)
  message(FATAL_ERROR "${CPACK_BUILD_CXX_COMPILER} names no target triplet "
    "(-print-multiarch), which the architecture of the .deb is named from")
endif()
execute_process(COMMAND dpkg-architecture -f -t ${triplet} -q DEB_HOST_ARCH
  RESULT_VARIABLE result ERROR_VARIABLE error
  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  message(FATAL_ERROR "dpkg-architecture (Debian: dpkg-dev), which names the "
    "architecture of the .deb from ${triplet}, failed: ${result} ${error}")
endif()
