# Fails unless each of FILES, Windows executables, carries the hardening the
# build gives them, as their headers and code show: the DLL characteristics
# of ASLR (high-entropy too), NX and terminal-server awareness, and the
# stack guard's check called from their code, and the guard seeded by
# RtlGenRandom (imported as SystemFunction036) rather than through the
# CryptoAPI's provider, which is slow to load. FORTIFIED, unless empty, is a
# program built with the same flags whose one copy goes into a buffer of a
# size the compiler knows, of a length it does not: the C library headers
# must have made that a checked call. Run as
#   cmake -DOBJDUMP=<objdump> "-DFILES=<a.exe;b.exe>" -DFORTIFIED=<c.exe>
#         -P checks/windows_hardening.cmake
cmake_minimum_required(VERSION 3.25)

# Fails with `complaint` unless the code of `file` calls `function`.
function(require_call file function complaint)
  execute_process(COMMAND ${OBJDUMP} -d ${file}
    OUTPUT_VARIABLE code RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot disassemble ${file}")
  endif()
  if(NOT code MATCHES "call[^\n]*<${function}>")
    message(FATAL_ERROR "${file}: ${complaint}")
  endif()
endfunction()

foreach(file IN LISTS FILES)
  execute_process(COMMAND ${OBJDUMP} -p ${file}
    OUTPUT_VARIABLE headers RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT headers MATCHES "DllCharacteristics")
    message(FATAL_ERROR "${OBJDUMP} cannot read the headers of ${file}")
  endif()
  foreach(flag HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
    if(NOT headers MATCHES "\n[ \t]+${flag}\n")
      message(FATAL_ERROR "${file} is not marked ${flag}")
    endif()
  endforeach()
  require_call(${file} __stack_chk_fail "no function checks the stack guard")
  if(NOT headers MATCHES "\n[ \t]+[0-9a-f]+[ \t]+[0-9]+[ \t]+SystemFunction036\n")
    message(FATAL_ERROR "${file}: the stack guard is not seeded by RtlGenRandom")
  endif()
  message(STATUS "${file}: ASLR, NX, terminal-server aware, stack guard")
endforeach()

if(FORTIFIED)
  require_call(${FORTIFIED} __memset_chk "memset is not checked")
  message(STATUS "${FORTIFIED}: memset checked")
endif()
