# Read by cpack for each package it makes, with CPACK_GENERATOR naming that
# package's kind. A .deb also holds the install component lintian (the
# override of a lintian tag), which a plain cmake --install leaves out.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
    ${build_dir} ${CPACK_PACKAGE_NAME} lintian /)
endif()
