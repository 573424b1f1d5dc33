# `install_folders(folder...)`: when cmake --install or cpack installs,
# makes each folder (a path in the install prefix, "." for the prefix
# itself) and each missing folder above it, before the files come, with
# the modes of CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS: rwxr-xr-x, so
# that everyone can search them. CMake itself makes the folders it installs
# into with mkdir alone, which the umask cuts down: under 077 no one else
# could reach the programs or read the pages. A folder that is there keeps
# its mode. Call it before the install rules of those folders.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

function(install_folders)
  # DESTDIR goes before the prefix as file(INSTALL) puts it, less a
  # Windows drive.
  string(CONFIGURE [[
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
      string(REGEX REPLACE "^[A-Za-z]:" "" prefix "${prefix}")
      set(prefix "$ENV{DESTDIR}${prefix}")
    endif()
    foreach(folder @ARGN@)
      get_filename_component(path "${prefix}/${folder}" ABSOLUTE)
      set(missing "")
      set(above "")
      # Up to a folder that is there, or to a root that is not (a drive
      # that is missing).
      while(NOT IS_DIRECTORY "${path}" AND NOT path STREQUAL above)
        list(PREPEND missing "${path}")
        set(above "${path}")
        get_filename_component(path "${path}" DIRECTORY)
      endwhile()
      foreach(path IN LISTS missing)
        file(MAKE_DIRECTORY "${path}")
        file(CHMOD "${path}" PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
      endforeach()
    endforeach()
  ]] code @ONLY)
  install(CODE "${code}")
endfunction()
