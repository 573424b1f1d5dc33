// Windows hands a program its command line in UTF-16. The wide entry point
// takes it split by the C runtime's usual rules, before any conversion could
// turn a character into a quote or a blank, and each argument is converted
// when the program asks for it.

#include <windows.h>

#include "ascii_start.h"
#include "codepage-win32.h"
#include "consoletext.h"

namespace {

wchar_t** arguments = nullptr;

}  // namespace

// A program that crashes ends at once, with the exception's code as its
// exit status, as a script needs: it shows no error report that waits for
// a user, and under Wine starts no debugger. Wine 10's crash on a damaged
// heap would otherwise start one with an allocation from that heap, which
// crashes again and then waits for the first start to end, for ever.
int wmain(int argc, wchar_t** argv) {
  SetErrorMode(GetErrorMode() | SEM_NOGPFAULTERRORBOX);
  arguments = argv;
  return program_main(argc);
}

char* program_argument(int index, Unspellable unspellable,
                       std::size_t max_bytes) {
  return to_code_page(output_code_page(), arguments[index], unspellable,
                      max_bytes, nullptr);
}

void program_argument_ascii_start(int index, char* start, std::size_t size) {
  copy_ascii_start(arguments[index], start, size);
}
