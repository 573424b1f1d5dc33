// A probe for the harness under Wine, made as the programs are, with their
// entry point and so the C runtime's split of the command line, and named
// in 8 letters as they are: prints the length of its command line in
// UTF-16 units, then each argument after its own name, as its length in
// bytes, a colon and the argument, a line each.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "consoletext.h"

int program_main(int argc) {
  if (std::printf("%zu\n", std::wcslen(GetCommandLineW())) < 0)
    return 1;
  for (int i = 1; i < argc; ++i) {
    const char* argument = program_argument(i, Unspellable::kQuestionMark);
    if (argument == nullptr ||
        std::printf("%zu:%s\n", std::strlen(argument), argument) < 0)
      return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
