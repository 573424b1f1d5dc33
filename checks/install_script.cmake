# `install_script_copy(build_dir dir var)`: writes into the folder `dir` a
# copy of the install script of the build in `build_dir`, the one that
# cmake --install and cpack run, and sets `var` to its path. The copy is
# the script word for word but for where it writes the list of the files
# it installed: in `dir`, rather than in the build tree as
# install_manifest.txt. The script writes that list on every install, and
# where an install as root has left it there, owned by root, no one else
# could install from the tree. So a check that installs runs the copy, as
# cmake --install runs the script, and writes nothing in the build tree:
#   cmake -DCMAKE_INSTALL_PREFIX=<prefix> -P <copy>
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
