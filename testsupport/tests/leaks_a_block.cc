// A probe for the harness's own tests: loses the only pointer to a block
// it allocated, and exits with 0. The pointer is volatile, so that the
// compiler cannot leave the allocation out.

#include <cstdlib>

namespace {

void* volatile kept = nullptr;

}  // namespace

int main() {
  kept = std::malloc(64);
  kept = nullptr;
  return 0;
}
