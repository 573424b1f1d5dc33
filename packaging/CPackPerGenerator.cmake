# Read by cpack for each package it makes, with CPACK_GENERATOR naming that
# package's kind. A .deb also holds the install component lintian (the
# override of a lintian tag), which a plain cmake --install leaves out.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/ToolOnPath.cmake)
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
tool_on_path(DPKG_ARCHITECTURE_PROGRAM dpkg-architecture dpkg-dev REQUIRED
  "to name the architecture of the .deb")
execute_process(COMMAND ${DPKG_ARCHITECTURE_PROGRAM} -f -t ${triplet} -q DEB_HOST_ARCH
  RESULT_VARIABLE result ERROR_VARIABLE error
  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  message(FATAL_ERROR "dpkg-architecture (Debian: dpkg-dev), which names the "
    "architecture of the .deb from ${triplet}, failed: ${result} ${error}")
endif()

# Static programs hold the C library's code, so Debian's policy asks their
# package to name the glibc it came from, as Built-Using: glibc (= VERSION),
# which repack_reproducibly.cmake writes into the .deb. The version is that
# of glibc's own source package, or, for a cross C library (Debian's
# libc6-dev-arm64-cross), the glibc its own Built-Using names.
if(NOT CPACK_BUILD_STATIC_LINK)
  return()
endif()
execute_process(COMMAND ${CPACK_BUILD_CXX_COMPILER} ${flags} -print-file-name=libc.a
  OUTPUT_VARIABLE libc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
file(REAL_PATH "${libc}" libc)
tool_on_path(DPKG_QUERY_PROGRAM dpkg-query dpkg REQUIRED
  "to name the glibc the programs hold")
execute_process(COMMAND ${DPKG_QUERY_PROGRAM} --search ${libc}
  RESULT_VARIABLE result OUTPUT_VARIABLE owner ERROR_QUIET)
if(result EQUAL 0 AND owner MATCHES "^([^ ,]+): ")
  execute_process(COMMAND ${DPKG_QUERY_PROGRAM} --show
      "--showformat=\${source:Package} \${source:Version}\n\${Built-Using}\n"
      ${CMAKE_MATCH_1}
    OUTPUT_VARIABLE source ERROR_QUIET)
endif()
if(source MATCHES "^glibc ([^\n]+)\n")
  set(CPACK_DEBIAN_BUILT_USING "glibc (= ${CMAKE_MATCH_1})")
elseif(source MATCHES "\n(.*, )?(glibc \\(= [^)]+\\))")
  set(CPACK_DEBIAN_BUILT_USING "${CMAKE_MATCH_2}")
else()
  message(FATAL_ERROR "dpkg-query (Debian: dpkg) cannot tell which glibc "
    "${libc}, linked into the programs, comes from: ${owner}${source}")
endif()
