// A probe for the harness under Wine: writes one byte past the end of a
// block of the process heap and then asks for another, which Wine's check
// of the whole heap at every allocation reports on its "heap" debug
// channel. With the argument "clean" it writes nothing past the block.
// Exits with 0 either way, so that only the report tells the runs apart.
// The heap's own functions, which the compiler cannot see into, keep the
// write and the allocations in the program.

#include <windows.h>

#include <cstring>

int main(int argc, char** argv) {
  const bool clean = argc == 2 && std::strcmp(argv[1], "clean") == 0;
  constexpr std::size_t kSize = 16;
  const HANDLE heap = GetProcessHeap();
  auto* block = static_cast<unsigned char*>(HeapAlloc(heap, 0, kSize));
  if (block == nullptr)
    return 2;
  block[clean ? kSize - 1 : kSize] = 1;
  HeapFree(heap, 0, HeapAlloc(heap, 0, kSize));
  HeapFree(heap, 0, block);
  return 0;
}
