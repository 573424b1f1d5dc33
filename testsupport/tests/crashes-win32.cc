// A probe for the harness under Wine: crashes as its argument says, by an
// illegal instruction ("illegal-instruction") or by writing through a null
// pointer ("access-violation"), with user32 loaded first, as pathmint has
// it through ole32: where Wine is told to ask before it starts a debugger,
// a process with user32 asks in a message box, which waits for a user.

#include <windows.h>

#include <cstring>

int main(int argc, char** argv) {
  if (LoadLibraryW(L"user32.dll") == nullptr || argc != 2)
    return 2;
  if (std::strcmp(argv[1], "illegal-instruction") == 0)
    __builtin_trap();
  if (std::strcmp(argv[1], "access-violation") == 0) {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  }
  return 3;
}
