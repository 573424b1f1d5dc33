# Fails unless checks/plain_install.cmake refuses the install of each
# made-up project below, saying what is wrong with it, and empty PROGRAMS
# or DOCUMENTS, and accepts the install of the right one. Each project, in
# OUT/<name>, is configured from a CMakeLists.txt of a few lines: it
# installs a program `prog` into bin and a document `doc.txt` into
# share/doc/p, making its folders with install_folders (INSTALL_FOLDERS,
# packaging/InstallFolders.cmake), but for one thing, with the CMake
# generator GENERATOR (the build's, whose tool is there). Run as
#   cmake -DOUT=<dir> -DINSTALL_FOLDERS=<InstallFolders.cmake> -DGENERATOR=<generator>
#         -P checks/plain_install_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

file(REMOVE_RECURSE ${OUT})
set(folders "install_folders(bin share/doc/p)")
set(program "install(PROGRAMS prog DESTINATION bin)")
set(document "install(FILES doc.txt DESTINATION share/doc/p)")
string(ASCII 8 backspace)
string(ASCII 27 escape)

# Configures in OUT/`name` the project whose install rules are ARGN, and
# sets `build` to its build tree; `text` is what doc.txt holds.
function(made_up name text build)
  set(source ${OUT}/${name}/source)
  list(JOIN ARGN "\n" rules)
  file(WRITE ${source}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(p NONE)
include(${INSTALL_FOLDERS})
${rules}
")
  file(WRITE ${source}/prog "#!/bin/sh\n")
  file(WRITE ${source}/doc.txt "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -G "${GENERATOR}" -S ${source} -B ${OUT}/${name}/build
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot configure ${source}:\n${log}")
  endif()
  set(${build} ${OUT}/${name}/build PARENT_SCOPE)
endfunction()

set(lists -DPROGRAMS=bin/prog -DDOCUMENTS=share/doc/p/doc.txt)
macro(install_of name)
  set(check_out -DOUT=${OUT}/${name}/check)
endmacro()

made_up(right "A line\n\tand a tab.\n" build ${folders} ${program} ${document})
install_of(right)
accepts(plain_install "the right install" -DBUILD_DIR=${build} ${check_out} ${lists})
refuses(plain_install "no programs" "PROGRAMS is empty: nothing to check"
  -DBUILD_DIR=${build} ${check_out} -DPROGRAMS= -DDOCUMENTS=share/doc/p/doc.txt)
refuses(plain_install "no documents" "DOCUMENTS is empty: nothing to check"
  -DBUILD_DIR=${build} ${check_out} -DPROGRAMS=bin/prog -DDOCUMENTS=)

made_up(file_more "text\n" build ${folders} ${program} ${document}
  "install(FILES doc.txt DESTINATION share/doc/p RENAME more.txt)")
install_of(file_more)
refuses(plain_install "a file more" "what is not listed: share/doc/p/more.txt and not"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(file_missing "text\n" build ${folders} ${program})
install_of(file_missing)
refuses(plain_install "a file missing"
  "and not what is listed: share/doc/p/doc.txt"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(folder_more "text\n" build ${folders} ${program} ${document}
  "install(DIRECTORY DESTINATION share/empty)")
install_of(folder_more)
refuses(plain_install "an empty folder more" "what is not listed: share/empty and not"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(folders_by_mkdir "text\n" build "install_folders(bin)" ${program} ${document})
install_of(folders_by_mkdir)
refuses(plain_install "folders made by mkdir under the umask"
  "check/prefix/share is drwx------, not drwxr-xr-x"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(folders_not_searchable "text\n" build
  "set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ)"
  ${folders} ${program} ${document})
install_of(folders_not_searchable)
refuses(plain_install "folders that others cannot search"
  "check/prefix/ is drwxr-xr--, not drwxr-xr-x"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(program_not_executable "text\n" build ${folders}
  "install(FILES prog DESTINATION bin)" ${document})
install_of(program_not_executable)
refuses(plain_install "a program no one may run" "check/prefix/bin/prog is -rw-r--r--, not -rwxr-xr-x"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(document_executable "text\n" build ${folders} ${program}
  "install(PROGRAMS doc.txt DESTINATION share/doc/p)")
install_of(document_executable)
refuses(plain_install "a document installed as a program"
  "check/prefix/share/doc/p/doc.txt is -rwxr-xr-x, not -rw-r--r--"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(document_private "text\n" build ${folders} ${program}
  "install(FILES doc.txt DESTINATION share/doc/p PERMISSIONS OWNER_READ OWNER_WRITE)")
install_of(document_private)
refuses(plain_install "a document only its owner may read"
  "check/prefix/share/doc/p/doc.txt is -rw-------, not -rw-r--r--"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(overstrikes "NAME\n  p${backspace}_p, b${backspace}bold\n" build
  ${folders} ${program} ${document})
install_of(overstrikes)
refuses(plain_install "a page rendered with overstrikes"
  "share/doc/p/doc.txt, line 2: the control character 0x08"
  -DBUILD_DIR=${build} ${check_out} ${lists})

made_up(escapes "${escape}[1mNAME${escape}[0m\n" build ${folders} ${program} ${document})
install_of(escapes)
refuses(plain_install "a page rendered with a terminal's escapes"
  "share/doc/p/doc.txt, line 1: the control character 0x1b"
  -DBUILD_DIR=${build} ${check_out} ${lists})

file(REMOVE_RECURSE ${OUT})
