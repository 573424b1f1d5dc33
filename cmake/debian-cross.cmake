# What the toolchain files for Debian's cross compilers to another Linux
# machine share; each sets CMAKE_SYSTEM_PROCESSOR, CROSS_TRIPLE (the
# compilers' prefix) and QEMU_MACHINE (qemu-user's name for the machine),
# then includes this. What such a build makes, the tests through CTest, runs
# under qemu-user, the build's emulator, which finds the dynamic loader and
# libraries of the test executables in the cross C library's folder
# (Debian's libc6-dev-*-cross). Where qemu-user is missing, a build with
# tests stops (the root CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QEMU_PROGRAM NAMES qemu-${QEMU_MACHINE}-static qemu-${QEMU_MACHINE})
if(QEMU_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_PROGRAM} -L /usr/${CROSS_TRIPLE})
endif()
