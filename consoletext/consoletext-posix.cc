// POSIX hands a program its arguments as bytes, and bytes are what the
// programs work on: nothing is converted, and every byte is a character.

#include <cstring>

#include "ascii_start.h"
#include "consoletext.h"

namespace {

char** arguments = nullptr;

}  // namespace

int main(int argc, char** argv) {
  arguments = argv;
  return program_main(argc);
}

char* program_argument(int index, Unspellable /*unspellable*/,
                       std::size_t max_bytes) {
  char* text = arguments[index];
  if (strnlen(text, max_bytes) == max_bytes)
    text[max_bytes] = '\0';
  return text;
}

void program_argument_ascii_start(int index, char* start, std::size_t size) {
  copy_ascii_start(arguments[index], start, size);
}
