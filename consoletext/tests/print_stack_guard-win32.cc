// For the stack guard's test: prints the stack protector's guard as the
// programs find it once they run, after every constructor: two hexadecimal
// digits for each of its bytes, in memory order.

#include <cstdio>
#include <cstring>

#include "consoletext.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" void* __stack_chk_guard;

int program_main(int /*argc*/) {
  unsigned char bytes[sizeof __stack_chk_guard];
  std::memcpy(bytes, &__stack_chk_guard, sizeof bytes);
  for (const unsigned char byte : bytes)
    static_cast<void>(std::printf("%02x", byte));
  return std::printf("\n") == 1 ? 0 : 1;
}
