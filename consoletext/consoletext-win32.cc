// Windows hands a program its command line in UTF-16. The wide entry point
// takes it split by the C runtime's usual rules, before any conversion could
// turn a character into a quote or a blank, and each argument is converted
// when the program asks for it.

#include "ascii_start.h"
#include "codepage-win32.h"
#include "consoletext.h"

namespace {

wchar_t** arguments = nullptr;

}  // namespace

int wmain(int argc, wchar_t** argv) {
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
