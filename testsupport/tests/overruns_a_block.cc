// A probe for the harness's own tests: writes one byte past the end of a
// block it allocated, and exits with 0. The size and the write are
// volatile, so that the compiler neither sees the write go past the block
// nor leaves it out.

#include <cstdlib>

int main() {
  volatile std::size_t size = 8;
  char* const block = static_cast<char*>(std::malloc(size));
  if (block == nullptr)
    return 1;
  static_cast<volatile char*>(block)[size] = 'x';
  std::free(block);
  return 0;
}
