#ifndef PATHMINT_OWNED_TEXT_H_
#define PATHMINT_OWNED_TEXT_H_

#include <cstdlib>
#include <memory>

// A text in a block from the C allocator, released when its owner goes.
// malloc rather than operator new keeps the C++ exception runtime, and its
// start-up work, out of the program.
struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

// A block of `size` bytes, zero-filled; null when none can be had.
inline OwnedText allocate_text(std::size_t size) {
  return OwnedText(static_cast<char*>(std::calloc(size, 1)));
}

#endif  // PATHMINT_OWNED_TEXT_H_
