#ifndef CONSOLETEXT_ASCII_START_H_
#define CONSOLETEXT_ASCII_START_H_

#include <cstddef>
#include <type_traits>

// Copies the characters of `text`, bytes or UTF-16 units, up to the first
// one outside ASCII into `start`, as many as fit in its `size` bytes with a
// terminator.
template <typename Unit>
void copy_ascii_start(const Unit* text, char* start, std::size_t size) {
  if (size == 0)
    return;
  std::size_t length = 0;
  for (; length + 1 < size; ++length) {
    const auto unit = static_cast<std::make_unsigned_t<Unit>>(text[length]);
    if (unit == 0 || unit >= 0x80)
      break;
    start[length] = static_cast<char>(unit);
  }
  start[length] = '\0';
}

#endif  // CONSOLETEXT_ASCII_START_H_
