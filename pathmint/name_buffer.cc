/*
 * Appends to a name all or nothing, checking the fit before writing.
 */
#include "name_buffer.h"

#include <cstring>

bool append_text(char* name, const char* text, std::size_t count) {
  const std::size_t length = strnlen(name, NAME_CAPACITY);
  const std::size_t added = strnlen(text, count);
  // Equality fails too, since the terminator needs a byte.
  if (length + added >= NAME_CAPACITY)
    return false;
  std::memcpy(name + length, text, added);
  name[length + added] = '\0';
  return true;
}
