# Configures the sources in SOURCE_DIR afresh, in SCRATCH, with a sanitizer
# asked for the ordinary way, in the compiler's or the linker's flags, and
# fails unless each configuration stops and names SANITIZE, the sanitizers'
# one switch, which also keeps memcheck away (cmake/BuildFlags.cmake); and
# unless one with -fno-sanitize=all, which asks for none, goes through. The
# caller's CXXFLAGS and LDFLAGS are set aside. Run as
#   cmake -DSOURCE_DIR=<dir> -DSCRATCH=<dir> -P checks/sanitizer_flags.cmake
cmake_minimum_required(VERSION 3.25)
unset(ENV{CXXFLAGS})
unset(ENV{LDFLAGS})

# Configures with the cache settings given; sets `status` and `log`.
function(configure)
  file(REMOVE_RECURSE ${SCRATCH})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH}
      -DBUILD_TESTING=OFF ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(status ${result} PARENT_SCOPE)
  set(log "${output}" PARENT_SCOPE)
endfunction()

foreach(flags
    "CMAKE_CXX_FLAGS=-fsanitize=address,undefined"
    "CMAKE_CXX_FLAGS=-O2 -fsanitize=address"
    "CMAKE_EXE_LINKER_FLAGS=-fsanitize=undefined")
  configure("-D${flags}")
  string(REGEX REPLACE "[ \n]+" " " message "${log}")
  if(status EQUAL 0 OR NOT message MATCHES "asks for a sanitizer .*-DSANITIZE=ON")
    message(FATAL_ERROR "-D${flags}: the configuration did not stop naming "
      "SANITIZE (status ${status}):\n${log}")
  endif()
  message(STATUS "-D${flags}: stops, naming SANITIZE")
endforeach()

configure(-DCMAKE_CXX_FLAGS=-fno-sanitize=all)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "-DCMAKE_CXX_FLAGS=-fno-sanitize=all: the "
    "configuration failed:\n${log}")
endif()
message(STATUS "-DCMAKE_CXX_FLAGS=-fno-sanitize=all: configures")
file(REMOVE_RECURSE ${SCRATCH})
