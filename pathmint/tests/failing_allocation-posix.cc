// An allocator that never gives memory, linked into a test build of
// pathmint to show what the program does without its name buffer. The C
// library defines calloc weakly, so that a program may bring its own; the
// programs allocate nothing else, and free is never given a block.

#include <cerrno>
#include <cstdlib>

extern "C" void* calloc(std::size_t /*count*/, std::size_t /*size*/) noexcept {
  errno = ENOMEM;
  return nullptr;
}
