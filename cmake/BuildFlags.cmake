# Compiler and linker settings for the whole project, and `program_code`,
# which marks a target as part of a shipped program.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wformat -Werror=format-security)

# The sanitizers, AddressSanitizer and UndefinedBehaviorSanitizer, on all
# code when SANITIZE is on: the first fault either finds ends the program.
# Fuzzing needs them, and instruments all code for coverage besides; the
# fuzz targets themselves link libFuzzer's driver.
option(FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
  ${FUZZ})
if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT SANITIZE)
    message(FATAL_ERROR "FUZZ needs the sanitizers: -DSANITIZE=ON")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# SANITIZE also links the programs dynamically and keeps memcheck away,
# which cannot run sanitized code. A sanitizer asked for in the flags
# instead (CXXFLAGS, LDFLAGS) would do neither, so it stops here.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
foreach(flags CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${build_type}
    CMAKE_EXE_LINKER_FLAGS CMAKE_EXE_LINKER_FLAGS_${build_type})
  if(NOT SANITIZE AND " ${${flags}}" MATCHES " (-fsanitize=[^ ]*)")
    message(FATAL_ERROR "${flags} asks for a sanitizer (${CMAKE_MATCH_1}): "
      "build with -DSANITIZE=ON instead, which gives AddressSanitizer and "
      "UndefinedBehaviorSanitizer")
  endif()
endforeach()

# Hardening, on every target: stack protection, and checked C library
# calls where the compiler optimises (the MinGW-w64 headers check them as
# glibc's do): FORTIFIED, a generator expression, is true there.
set(FORTIFIED $<NOT:$<CONFIG:Debug>>)
add_compile_options(-fstack-protector-strong
  $<${FORTIFIED}:-U_FORTIFY_SOURCE$<SEMICOLON>-D_FORTIFY_SOURCE=2>)

# The rest of the ELF builds' hardening, as Debian builds its packages:
# position-independent code, stack probing, control-flow protection where
# the target has it, and a read-only relocation table bound at start where
# the linker takes -z. The programs' link mode, PIE among them, is set by
# `program_code` below. 32-bit glibc gets 64-bit file offsets and clock.
include(CheckCXXSourceCompiles)

# Sets `var` when a program builds with the COMPILE and LINK flags given
# and neither the compiler driver nor the linker says a word of warning:
# some drivers only warn about a flag they ignore, and CMake's own flag
# checks let that pass.
function(check_flags_quietly var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMPILE;LINK")
  string(JOIN " " CMAKE_REQUIRED_FLAGS ${arg_COMPILE})
  set(CMAKE_REQUIRED_LINK_OPTIONS ${arg_LINK})
  check_cxx_source_compiles("int main() { return 0; }" ${var}
    FAIL_REGEX "[Ww]arning:")
endfunction()

if(WIN32)
  # MinGW-w64's stack guard and checks live in GCC's libssp, linked
  # statically like the rest of the runtime; it draws the guard's random
  # value through ADVAPI32. The executables say they are aware of terminal
  # servers, so that Windows applies none of the compatibility changes it
  # makes for older programs in a remote session. binutils marks them for
  # ASLR, high-entropy ASLR included, and NX by default.
  add_link_options(-fstack-protector-strong LINKER:--tsaware)
else()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_definitions(_FILE_OFFSET_BITS=64 _TIME_BITS=64)
  foreach(flag -fstack-clash-protection -fcf-protection
      -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "HAVE${flag}" have)
    check_flags_quietly(${have} COMPILE ${flag})
    if(${have})
      add_compile_options(${flag})
    endif()
  endforeach()
  check_flags_quietly(HAVE_RELRO_NOW LINK LINKER:-z,relro LINKER:-z,now)
  if(HAVE_RELRO_NOW)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
  endif()
endif()

# Each run of a program is a short process, so start-up is most of its
# cost: a static executable skips the dynamic loader and the C++ runtime's
# shared library. A position-independent static executable (static-pie)
# keeps address randomisation, where the toolchain can make one. Apple
# ships no static C library, and the sanitizers' runtimes link only
# dynamically, so there the programs link dynamically.
if(APPLE OR SANITIZE)
  set(STATIC_LINK_DEFAULT OFF)
else()
  set(STATIC_LINK_DEFAULT ON)
endif()
option(STATIC_LINK "Link the programs statically, C++ runtime included"
  ${STATIC_LINK_DEFAULT})
if(STATIC_LINK AND SANITIZE)
  message(FATAL_ERROR "The sanitizers need a dynamic link: -DSTATIC_LINK=OFF")
endif()
set(PROGRAM_LINK_OPTIONS "")
if(WIN32)
  # Under Wine the tests would not find the MinGW runtime DLLs either, so
  # every executable is static there.
  if(STATIC_LINK)
    add_link_options(-static)
  endif()
elseif(STATIC_LINK)
  check_flags_quietly(HAVE_STATIC_PIE COMPILE -fPIE LINK -static-pie)
  if(HAVE_STATIC_PIE)
    set(PROGRAM_LINK_OPTIONS -static-pie)
  else()
    check_flags_quietly(HAVE_STATIC LINK -static)
    if(NOT HAVE_STATIC)
      message(FATAL_ERROR
        "This toolchain links no static executable: -DSTATIC_LINK=OFF")
    endif()
    set(PROGRAM_LINK_OPTIONS -static)
  endif()
else()
  check_flags_quietly(HAVE_PIE COMPILE -fPIE LINK -pie)
  if(HAVE_PIE)
    set(PROGRAM_LINK_OPTIONS -pie)
  endif()
endif()

# The programs use no exceptions; without them no unwinding code, nor the
# C++ runtime's start-up work that comes with it, is linked in.
function(program_code target)
  target_compile_options(${target} PRIVATE -fno-exceptions)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE ${PROGRAM_LINK_OPTIONS})
  endif()
endfunction()
