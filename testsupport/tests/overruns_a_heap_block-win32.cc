// A probe for the harness under Wine, made as the programs are, with their
// entry point: writes one byte past the end of a block of the process heap,
// which holds what Windows' own functions allocate for a program, and then
// asks for another, which Wine's check of the whole heap at every
// allocation reports on its "heap" debug channel. Wine 8 goes on after the
// report, and the probe exits with 0; Wine 10 crashes in that allocation,
// and the probe ends with the crash's code. With the argument "clean" it
// writes nothing past the block, and exits with 0. The heap's own
// functions, which the compiler cannot see into, keep the write and the
// allocations in the program.

#include <windows.h>

#include <cstring>

#include "consoletext.h"

int program_main(int argc) {
  char word[8];
  if (argc == 2)
    program_argument_ascii_start(1, word, sizeof word);
  const bool clean = argc == 2 && std::strcmp(word, "clean") == 0;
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
