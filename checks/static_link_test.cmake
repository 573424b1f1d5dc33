# Fails unless checks/static_link.cmake refuses each wrong input below,
# saying what is wrong with it, and an empty FILES, and accepts PROGRAM,
# the program the wrong ones are made from. They are built beside the
# programs (checks/CMakeLists.txt): DYNAMIC, that program linked as the
# toolchain links by default; SHARED, a shared library, which names no
# loader but needs the C library; OBJECT, an object file, which has no
# program headers. NOT_ELF is a file objdump cannot read. Run as
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<exe> -DDYNAMIC=<exe> -DSHARED=<lib.so>
#         -DOBJECT=<file.o> -DNOT_ELF=<file> -P checks/static_link_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/refusals.cmake)

accepts(static_link "the program" -DOBJDUMP=${OBJDUMP} -DFILES=${PROGRAM})
refuses(static_link "no files" "FILES is empty: nothing to check"
  -DOBJDUMP=${OBJDUMP} -DFILES=)
refuses(static_link "a program linked dynamically, after a right one"
  "${DYNAMIC} is linked dynamically: INTERP"
  -DOBJDUMP=${OBJDUMP} "-DFILES=${PROGRAM}\\;${DYNAMIC}")
refuses(static_link "a shared library" "${SHARED} is linked dynamically: NEEDED"
  -DOBJDUMP=${OBJDUMP} -DFILES=${SHARED})
refuses(static_link "an object file" "${OBJECT}: no program headers"
  -DOBJDUMP=${OBJDUMP} -DFILES=${OBJECT})
refuses(static_link "a file that is no executable" "cannot read ${NOT_ELF}"
  -DOBJDUMP=${OBJDUMP} -DFILES=${NOT_ELF})
