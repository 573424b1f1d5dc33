# Fails unless checks/windows_imports.cmake refuses each wrong input below,
# saying what is wrong with it, and an empty FILES, and accepts PROGRAM, the
# program the wrong ones are made from. They are built beside the programs
# (checks/WindowsProgramChecks.cmake): DYNAMIC, that program linked without
# -static, which imports a DLL of GCC's runtime, RUNTIME_DLL, that Windows
# does not ship; OBJECT, an object file, which has no import table. NOT_PE
# is a file objdump cannot read. Run as
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<exe> -DDYNAMIC=<exe> -DRUNTIME_DLL=<dll>
#         -DOBJECT=<file.obj> -DNOT_PE=<file> -P checks/windows_imports_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

accepts(windows_imports "the program" -DOBJDUMP=${OBJDUMP} -DFILES=${PROGRAM})
refuses(windows_imports "no files" "FILES is empty: nothing to check"
  -DOBJDUMP=${OBJDUMP} -DFILES=)
refuses(windows_imports "a program linked dynamically, after a right one"
  "${DYNAMIC} imports ${RUNTIME_DLL}, which Windows does not ship"
  -DOBJDUMP=${OBJDUMP} "-DFILES=${PROGRAM}\\;${DYNAMIC}")
refuses(windows_imports "an object file" "${OBJECT}: no imports found"
  -DOBJDUMP=${OBJDUMP} -DFILES=${OBJECT})
refuses(windows_imports "a file that is no executable" "cannot read ${NOT_PE}"
  -DOBJDUMP=${OBJDUMP} -DFILES=${NOT_PE})
