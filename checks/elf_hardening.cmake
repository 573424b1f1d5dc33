# Fails unless FILES, ELF programs linked as LINK says (-static-pie or
# -static), and OBJECTS, the object files of their own code, are static and
# carry the hardening the build gives them, as far as it leaves a mark,
# read with READELF:
# - static-pie: of type DYN and flagged PIE; -static: of type EXEC with no
#   dynamic section. Either way with no program interpreter and no shared
#   library needed: a static link that a toolchain quietly made dynamic
#   shows here.
# - -z relro and -z now are read right by Debian's hardening-check, which
#   the package's tests run on the installed programs (debian/tests); it
#   reads the rest of a static program wrong, so the rest is read here.
# - -fno-exceptions: no C++ exception runtime (__gxx_personality_v0) in the
#   programs, which code that cleans up on the way out would need with
#   exceptions.
# - the stack protector: some object calls __stack_chk_fail (or, in 32-bit
#   x86 code, __stack_chk_fail_local). The programs
#   cannot show it: the static C library brings calls of its own.
# - _FORTIFY_SOURCE=2, where FORTIFIED is true: no object calls printf,
#   fprintf, vprintf, vfprintf, dprintf or vdprintf itself, which glibc's
#   headers turn at that level into checked __*_chk calls, whatever the
#   arguments. They do so for GCC alone, whose __builtin_va_arg_pack they
#   need, so a build with another compiler passes FORTIFIED false. (Other
#   calls are checked only where a buffer's size is known, so no rule holds
#   for them.)
# - control-flow protection: every object marked in its GNU property note,
#   on x86 for IBT and SHSTK (-fcf-protection), on AArch64 for BTI and PAC
#   (-mbranch-protection=standard); other machines have none. The programs
#   carry no such mark, since the C library's objects have none.
# - -fstack-clash-protection leaves no mark but in a function whose frame
#   outgrows a page, and the programs have none: it is not checked.
# Run as
#   cmake -DREADELF=<readelf> -DLINK=-static-pie -DFORTIFIED=1
#         "-DFILES=<a;b>" "-DOBJECTS=<a.o;b.o>" -P checks/elf_hardening.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/binutils.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
require_inputs(FILES OBJECTS)

if(LINK STREQUAL "-static-pie")
  set(link "static-pie")
else()
  set(link "static")
endif()
foreach(file IN LISTS FILES)
  readelf(headers ${file} --file-header --program-headers --dynamic --syms)
  if(LINK STREQUAL "-static-pie")
    if(NOT headers MATCHES "\n +Type: +DYN " OR
        NOT headers MATCHES "\\(FLAGS_1\\) +Flags:[^\n]* PIE")
      message(FATAL_ERROR "${file} is not position-independent")
    endif()
  elseif(NOT headers MATCHES "\n +Type: +EXEC " OR
      NOT headers MATCHES "\nThere is no dynamic section in this file")
    message(FATAL_ERROR "${file} is not a static program")
  endif()
  if(headers MATCHES "\n +INTERP ")
    message(FATAL_ERROR "${file} names a program interpreter")
  endif()
  if(headers MATCHES "\\(NEEDED\\)[^\n]*")
    message(FATAL_ERROR "${file} needs a shared library: ${CMAKE_MATCH_0}")
  endif()
  if(headers MATCHES " __gxx_personality_v0\n")
    message(FATAL_ERROR "${file} holds C++'s exception runtime")
  endif()
  message(STATUS "${file}: ${link}, no shared library, no exceptions")
endforeach()

set(stack_protected "")
set(checked "")
foreach(object IN LISTS OBJECTS)
  readelf(contents ${object} --file-header --notes --syms)
  string(REGEX MATCHALL " UND ([^ \n]+)" calls "${contents}")
  list(TRANSFORM calls REPLACE "^ UND " "")
  if(calls MATCHES "(^|;)__stack_chk_fail(_local)?(;|$)")
    set(stack_protected ${object})
  endif()
  if(FORTIFIED)
    foreach(call printf fprintf vprintf vfprintf dprintf vdprintf)
      if(call IN_LIST calls)
        message(FATAL_ERROR "${object} calls ${call} unchecked: "
          "_FORTIFY_SOURCE=2 is not in force")
      endif()
    endforeach()
    list(FILTER calls INCLUDE REGEX "^__.*_chk$")
    list(APPEND checked ${calls})
  endif()
  if(contents MATCHES "\n +Machine: +(Advanced Micro Devices X86-64|Intel 80386)\n")
    set(protection "x86 feature: IBT, SHSTK")
  elseif(contents MATCHES "\n +Machine: +AArch64\n")
    set(protection "AArch64 feature: BTI, PAC")
  else()
    set(protection "none on this machine")
  endif()
  if(protection MATCHES "feature" AND
      NOT contents MATCHES "[ \t]${protection}[,\n]")
    message(FATAL_ERROR "${object} is not marked for control-flow protection "
      "(${protection})")
  endif()
endforeach()
if(NOT stack_protected)
  message(FATAL_ERROR "no object calls __stack_chk_fail: the stack protector "
    "is not in force")
endif()
list(REMOVE_DUPLICATES checked)
list(JOIN checked ", " checked)
if(NOT FORTIFIED)
  set(checked "not read, in a build that glibc does not check")
elseif(NOT checked)
  set(checked "none")
endif()
list(LENGTH OBJECTS count)
message(STATUS "${count} objects: stack protector; checked calls: "
  "${checked}; control-flow protection: ${protection}")
