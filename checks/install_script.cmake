# Copies of what cmake --install and cpack read in a build tree, for the
# checks that install or package a build without writing in its tree. The
# install script writes the list of the files it installed into the tree,
# as install_manifest.txt (install_manifest_<component>.txt for one
# component), on every install, by cmake --install or by cpack; and where an
# install as root has left that file there, owned by root, no one else
# could install from the tree.
#
# `install_script_copy(build_dir dir var)`: writes into the folder `dir` a
# copy of the install script of the build in `build_dir`, word for word but
# for where it writes that list: in `dir`. Sets `var` to its path, to be
# run as cmake --install runs the script:
#   cmake -DCMAKE_INSTALL_PREFIX=<prefix> -P <copy>
#
# `package_config_copy(build_dir dir var)`: writes into `dir` that copy and
# a CPack configuration, the build's but for the install script it runs,
# the copy; sets `var` to its path, for cpack --config. cpack builds nothing
# in the tree either: before it installs it builds the target "preinstall"
# there, but not for a Ninja build, which has none, and so it is told the
# build is one. The package is the same, byte for byte.
function(install_script_copy build_dir dir var)
  set(script ${build_dir}/cmake_install.cmake)
  if(NOT EXISTS ${script})
    message(FATAL_ERROR "${build_dir} holds no install script")
  endif()
  file(READ ${script} text)
  set(list_file "file(WRITE \"${build_dir}/\${CMAKE_INSTALL_MANIFEST}\"")
  string(FIND "${text}" "${list_file}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR
      "${script} does not write its list of files as ${list_file}")
  endif()
  string(REPLACE "${list_file}" "file(WRITE \"${dir}/\${CMAKE_INSTALL_MANIFEST}\""
    text "${text}")
  file(WRITE ${dir}/cmake_install.cmake "${text}")
  set(${var} ${dir}/cmake_install.cmake PARENT_SCOPE)
endfunction()

function(package_config_copy build_dir dir var)
  install_script_copy(${build_dir} ${dir} script)
  file(WRITE ${dir}/CPackConfig.cmake "include(\"${build_dir}/CPackConfig.cmake\")
list(REMOVE_AT CPACK_INSTALL_CMAKE_PROJECTS 0)
list(INSERT CPACK_INSTALL_CMAKE_PROJECTS 0 \"${dir}\")
set(CPACK_CMAKE_GENERATOR Ninja)
")
  set(${var} ${dir}/CPackConfig.cmake PARENT_SCOPE)
endfunction()
