# Fails unless each of FILES, Windows executables, imports only DLLs that
# every Windows installation has. Run as
#   cmake -DOBJDUMP=<objdump> -DFILES=<a.exe;b.exe> -P checks/windows_imports.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/binutils.cmake)
require_inputs(FILES)
set(SYSTEM_DLLS kernel32.dll msvcrt.dll ole32.dll advapi32.dll)

foreach(file IN LISTS FILES)
  objdump(headers ${file} -p)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
  if(NOT imports)
    message(FATAL_ERROR "${file}: no imports found")
  endif()
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST SYSTEM_DLLS)
      message(FATAL_ERROR "${file} imports ${dll}, which Windows does not ship")
    endif()
  endforeach()
  message(STATUS "${file}: ${imports}")
endforeach()
