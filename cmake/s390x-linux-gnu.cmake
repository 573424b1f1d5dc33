# Cross-compiles for Linux on IBM Z, a big-endian machine, with Debian's
# g++-s390x-linux-gnu and libc6-dev-s390x-cross, and runs what it builds
# under qemu-user.
#
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CROSS_TRIPLE s390x-linux-gnu)
set(QEMU_MACHINE s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
