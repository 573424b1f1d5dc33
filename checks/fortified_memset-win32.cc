// For the hardening check, built with the programs' flags: a memset into a
// buffer whose size the compiler knows, of a length it cannot, which the C
// library's headers turn into a checked call.

#include <cstddef>
#include <cstring>

int main(int argc, char** /*argv*/) {
  char buffer[8];
  std::memset(buffer, 'x', static_cast<std::size_t>(argc));
  return buffer[0];
}
