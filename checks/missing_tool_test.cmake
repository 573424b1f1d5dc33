# Fails unless checks/missing_tool.cmake accepts a step that stops and
# names each tool it lacks as the build's steps do, and refuses every step
# below that does not, and an empty list of tools. Each step is a small
# shell script, run with WITHOUT_TOOL in SCRATCH. Run as
#   cmake -DWITHOUT_TOOL=<without-tool> -DSCRATCH=<dir>
#         -P checks/missing_tool_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

# What a step says when it stops: a CMake error naming `tool` of `package`.
function(error_line var tool package)
  set(${var} "printf 'CMake Error at step.cmake:3 (message):\\n  %s\\n' \
'${tool} (Debian: ${package}) is needed to go on' >&2" PARENT_SCOPE)
endfunction()
error_line(stops_for_gzip gzip gzip)
error_line(stops_for_zip zip zip)
set(needs_gzip "command -v gzip >/dev/null || { ${stops_for_gzip}\nexit 1\n}")

# Runs the check with `tools` taken away from the step `script`, and fails
# unless it accepts the step where `complaint` is empty, or refuses it
# saying `complaint`.
function(expect what tools script complaint)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH})
  set(step ${SCRATCH}/step)
  file(WRITE ${step} "${script}\n")
  string(REPLACE ";" "\\;" tools "${tools}")
  if(complaint STREQUAL "")
    accepts(missing_tool "${what}" -DWITHOUT_TOOL=${WITHOUT_TOOL}
      "-DTOOLS=${tools}" -DSCRATCH=${SCRATCH}/check "-DCOMMAND=sh\\;${step}")
  else()
    refuses(missing_tool "${what}" "${complaint}" -DWITHOUT_TOOL=${WITHOUT_TOOL}
      "-DTOOLS=${tools}" -DSCRATCH=${SCRATCH}/check "-DCOMMAND=sh\\;${step}")
  endif()
endfunction()

set(refused "did not fail with an error that starts")
expect("a step that stops and names gzip" gzip "${needs_gzip}\nexit 0" "")
expect("a step that stops and names either tool" "gzip;zip"
  "${needs_gzip}\ncommand -v zip >/dev/null || { ${stops_for_zip}\nexit 1\n}" "")
expect("a step that goes on without the tool" gzip "exit 0" "${refused}")
expect("a step that names the tool but goes on" gzip
  "${stops_for_gzip}\nexit 0" "${refused}")
expect("a step that names another tool" gzip "${stops_for_zip}\nexit 1"
  "${refused}")
expect("a step that names the tool in no CMake error" gzip
  "echo 'gzip (Debian: gzip) is needed' >&2\nexit 1" "${refused}")
expect("a step whose error names the tool after other words" gzip
  "printf 'CMake Error at step.cmake:3 (message):\\n  it needs gzip (Debian: gzip)\\n' >&2\nexit 1"
  "${refused}")
expect("a step that stops for one of two tools" "gzip;zip"
  "${needs_gzip}\nexit 0" "${refused} \"zip (Debian: ")
expect("no tool" "" "exit 1" "TOOLS is empty: nothing to check")
file(REMOVE_RECURSE ${SCRATCH})
