# Fails unless checks/windows_hardening.cmake refuses each wrong input
# below, saying what is wrong with it, and an empty FILES, and accepts
# PROGRAM and FORTIFIED, the programs the wrong ones are made from. They are
# built beside the programs (checks/WindowsProgramChecks.cmake), each
# without one thing the programs have: NO_HIGH_ENTROPY, NO_DYNAMIC_BASE and
# NO_NX, that program linked with --disable-high-entropy-va,
# --disable-dynamicbase, --disable-nxcompat; NO_TSAWARE, without --tsaware;
# NO_STACK_PROTECTOR, FORTIFIED built with -fno-stack-protector. FORTIFIED
# itself lacks the stack guard's seed, as a program not made with
# consoletext does, and UNFORTIFIED is it built without _FORTIFY_SOURCE.
# WITH_EXCEPTIONS is a program built with the programs' flags that holds
# C++'s exception runtime all the same; a copy of PROGRAM stripped with
# STRIP has no symbol table to read. Run as
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<exe> -DFORTIFIED=<exe> -DUNFORTIFIED=<exe>
#         -DNO_HIGH_ENTROPY=<exe> -DNO_DYNAMIC_BASE=<exe> -DNO_NX=<exe>
#         -DNO_TSAWARE=<exe> -DNO_STACK_PROTECTOR=<exe> -DWITH_EXCEPTIONS=<exe>
#         -DSTRIP=<strip>
#         -P checks/windows_hardening_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

set(objdump -DOBJDUMP=${OBJDUMP})
accepts(windows_hardening "the program" ${objdump} -DFILES=${PROGRAM}
  -DFORTIFIED=${FORTIFIED})
refuses(windows_hardening "no files" "FILES is empty: nothing to check"
  ${objdump} -DFILES=)
refuses(windows_hardening "a program without high-entropy ASLR, after a right one"
  "${NO_HIGH_ENTROPY} is not marked HIGH_ENTROPY_VA"
  ${objdump} "-DFILES=${PROGRAM}\\;${NO_HIGH_ENTROPY}")
refuses(windows_hardening "a program without ASLR"
  "${NO_DYNAMIC_BASE} is not marked DYNAMIC_BASE" ${objdump} -DFILES=${NO_DYNAMIC_BASE})
refuses(windows_hardening "a program without NX"
  "${NO_NX} is not marked NX_COMPAT" ${objdump} -DFILES=${NO_NX})
refuses(windows_hardening "a program not aware of terminal servers"
  "${NO_TSAWARE} is not marked TERMINAL_SERVICE_AWARE" ${objdump} -DFILES=${NO_TSAWARE})
refuses(windows_hardening "a program without the stack protector"
  "${NO_STACK_PROTECTOR}: no function checks the stack guard"
  ${objdump} -DFILES=${NO_STACK_PROTECTOR})
refuses(windows_hardening "a program whose stack guard libssp seeds"
  "${FORTIFIED}: the stack guard is not seeded by RtlGenRandom"
  ${objdump} -DFILES=${FORTIFIED})
refuses(windows_hardening "a memset the C library headers left unchecked"
  "${UNFORTIFIED}: memset is not checked"
  ${objdump} -DFILES=${PROGRAM} -DFORTIFIED=${UNFORTIFIED})
refuses(windows_hardening "a program that holds the exception runtime"
  "${WITH_EXCEPTIONS} holds C++'s exception runtime"
  ${objdump} -DFILES=${WITH_EXCEPTIONS})
set(stripped ${CMAKE_CURRENT_BINARY_DIR}/stripped-hardening-check.exe)
execute_process(COMMAND ${STRIP} -o ${stripped} ${PROGRAM} COMMAND_ERROR_IS_FATAL ANY)
refuses(windows_hardening "a stripped program" "${stripped}: no symbol table to read"
  ${objdump} -DFILES=${stripped})
file(REMOVE ${stripped})
