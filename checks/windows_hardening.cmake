# Fails unless each of FILES, Windows executables, carries the hardening the
# build gives them, as their headers and code show: the DLL characteristics
# of ASLR (high-entropy too), NX and terminal-server awareness, and the
# stack guard's check called from their code, and the guard seeded by
# RtlGenRandom (imported as SystemFunction036) rather than through the
# CryptoAPI's provider, which is slow to load; and, as their symbol tables
# show (the programs as built, before they are stripped), no C++ exception
# runtime (__gxx_personality_seh0), which a call that may throw, such as a
# bounds-checked substr, brings in despite -fno-exceptions. FORTIFIED,
# unless empty, is a program built with the same flags whose one copy goes
# into a buffer of a size the compiler knows, of a length it does not: the C
# library headers must have made that a checked call. Run as
#   cmake -DOBJDUMP=<objdump> "-DFILES=<a.exe;b.exe>" -DFORTIFIED=<c.exe>
#         -P checks/windows_hardening.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/binutils.cmake)
require_inputs(FILES)

# Fails with `complaint` unless the code of `file` calls `function`, from
# elsewhere than libssp's own __stack_chk_fail_local, which calls
# __stack_chk_fail in any program linked with the stack protector, whether
# its code was compiled with it or not.
function(require_call file function complaint)
  objdump(code ${file} -d)
  string(REGEX REPLACE "<__stack_chk_fail_local>:\n([^\n]+\n)*" "" code "${code}")
  if(NOT code MATCHES "call[^\n]*<${function}>")
    message(FATAL_ERROR "${file}: ${complaint}")
  endif()
endfunction()

# Sets `var` to the names that `file`, whose headers objdump printed as
# `headers`, imports from `dll` (as objdump spells it: ADVAPI32.dll). Each
# import is a line of the DLL's table ending in the name, whose other
# columns differ between binutils' versions: "e4a0	 1805  SystemFunction036"
# in 2.40, "0000e260  <none>  032f  SystemFunction036" in 2.44.
function(imported_names headers dll var)
  string(REGEX MATCH "\tDLL Name: ${dll}\n\tvma:[^\n]*\n((\t[^\n]+\n)*)"
    table "${headers}")
  string(REGEX MATCHALL "[^ \t\n]+\n" names "${CMAKE_MATCH_1}")
  list(TRANSFORM names STRIP)
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS FILES)
  objdump(headers ${file} -p)
  if(NOT headers MATCHES "DllCharacteristics")
    message(FATAL_ERROR "${file}: no DLL characteristics in its headers")
  endif()
  # ASLR before its high-entropy kind, which needs it.
  foreach(flag DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT TERMINAL_SERVICE_AWARE)
    if(NOT headers MATCHES "\n[ \t]+${flag}\n")
      message(FATAL_ERROR "${file} is not marked ${flag}")
    endif()
  endforeach()
  objdump(symbols ${file} -t)
  if(NOT symbols MATCHES "\n\\[ *[0-9]+\\]")
    message(FATAL_ERROR "${file}: no symbol table to read")
  endif()
  if(symbols MATCHES " __gxx_personality_seh0\n")
    message(FATAL_ERROR "${file} holds C++'s exception runtime")
  endif()
  require_call(${file} __stack_chk_fail "no function checks the stack guard")
  imported_names("${headers}" ADVAPI32.dll advapi32)
  if(NOT SystemFunction036 IN_LIST advapi32)
    message(FATAL_ERROR "${file}: the stack guard is not seeded by RtlGenRandom")
  endif()
  message(STATUS "${file}: ASLR, NX, terminal-server aware, stack guard, "
    "no exceptions")
endforeach()

if(FORTIFIED)
  require_call(${FORTIFIED} __memset_chk "memset is not checked")
  message(STATUS "${FORTIFIED}: memset checked")
endif()
