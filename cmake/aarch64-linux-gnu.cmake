# Cross-compiles for Linux on 64-bit Arm with Debian's g++-aarch64-linux-gnu
# and libc6-dev-arm64-cross, and runs what it builds under qemu-user.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CROSS_TRIPLE aarch64-linux-gnu)
set(QEMU_MACHINE aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
