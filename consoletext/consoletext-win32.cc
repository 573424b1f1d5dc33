// Windows hands a program its command line in UTF-16. The wide entry point
// takes it split by the C runtime's usual rules, before any conversion could
// turn a character into a quote or a blank, and each argument is converted
// when the program asks for it.

#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>

#include "ascii_start.h"
#include "codepage-win32.h"
#include "consoletext.h"

// The stack protector's guard, in GCC's libssp, which names it.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" void* __stack_chk_guard;

namespace {

wchar_t** arguments = nullptr;

// libssp seeds the guard in a constructor of its own, through the
// CryptoAPI, whose provider takes longer to load than all the rest of a
// tailclip run (README.md, Start-up cost). It leaves a guard that is
// already seeded alone, so this constructor, which runs before it, seeds
// the guard from the system's random source at the cost of one call. It
// has no array or address-taken local, so the stack protector gives it no
// check of the guard that it changes.
[[gnu::constructor(101)]] void seed_stack_guard() {
  RtlGenRandom(&__stack_chk_guard, sizeof __stack_chk_guard);
}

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
