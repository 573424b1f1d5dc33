# Compiler and linker settings for the whole project, and `program_code`,
# which marks a target as part of a shipped program.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion)

# Fuzzing instruments all code for coverage and the sanitizers; the fuzz
# targets themselves link libFuzzer's driver.
option(FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Hardening of the ELF builds: position-independent code, stack
# protection, checked libc calls where the compiler optimises, and a
# read-only relocation table bound at start. The programs' link mode, PIE
# among them, is set by `program_code` below.
if(NOT WIN32)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE$<SEMICOLON>-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# Each run of a program is a short process, so start-up is most of its
# cost: a static executable skips the dynamic loader and the C++ runtime's
# shared library. A position-independent static executable (static-pie)
# keeps address randomisation, where the toolchain can make one.
option(STATIC_LINK "Link the programs statically, C++ runtime included" ON)
set(PROGRAM_LINK_OPTIONS "")
if(NOT STATIC_LINK AND NOT WIN32)
  set(PROGRAM_LINK_OPTIONS -pie)
elseif(STATIC_LINK AND WIN32)
  # Under Wine the tests would not find the MinGW runtime DLLs either, so
  # every executable is static there.
  add_link_options(-static)
elseif(STATIC_LINK)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles("int main() { return 0; }" HAVE_STATIC_PIE)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(HAVE_STATIC_PIE)
    set(PROGRAM_LINK_OPTIONS -static-pie)
  else()
    set(PROGRAM_LINK_OPTIONS -static)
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
