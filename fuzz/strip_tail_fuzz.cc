// Fuzzes strip_tail with a text and a set taken from the input (the text,
// a zero byte, then the set) and checks what must hold of every result.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "strip_tail.h"

namespace {

bool is_white_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

void require(bool condition) {
  if (!condition)
    std::abort();
}

// A copy in a block of exactly its size, so that the sanitizer catches any
// access past the terminator.
std::unique_ptr<char[]> exact_copy(const std::string& text) {
  std::unique_ptr<char[]> copy(new char[text.size() + 1]);
  std::memcpy(copy.get(), text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string original = input.substr(0, split);
  const std::string set_text =
      split == std::string::npos ? "" : input.substr(split + 1).c_str();

  std::unique_ptr<char[]> text = exact_copy(original);
  std::unique_ptr<char[]> set = exact_copy(set_text);
  require(strip_tail(text.get(), set_keyword(set.get()), set.get()) ==
          text.get());
  const std::string result = text.get();

  // A prefix of the text, with every removed byte zeroed in place.
  require(original.compare(0, result.size(), result) == 0);
  for (std::size_t i = result.size(); i < original.size(); ++i)
    require(text[i] == '\0');

  if (set_text.rfind("[:strlen:]", 0) == 0) {
    require(result == original);
    return 0;
  }
  std::size_t kept = original.size();
  while (kept > 0 && is_white_space(original[kept - 1]))
    --kept;
  require(result.size() <= kept);
  if (set_text.rfind("[:space:]", 0) == 0) {
    require(result.size() == kept);
    return 0;
  }
  // The set pass removes only bytes of the set, stops at the first other
  // byte, and never removes the first of two or more.
  for (std::size_t i = result.size(); i < kept; ++i)
    require(set_text.find(original[i]) != std::string::npos);
  if (kept >= 2)
    require(!result.empty());
  if (result.size() >= 2)
    require(set_text.find(result.back()) == std::string::npos);
  return 0;
}
