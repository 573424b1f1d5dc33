/*
 * Turns the registry form from fresh_guid_text into bare digits by filtering it one character at a
 * time into a heap block.
 */
#include "guid_hex.h"

#include <cerrno>

#include "ascii_lower.h"
#include "platform.h"

namespace {

constexpr std::size_t GUID_HEX_BLOCK = 40;

}  // namespace

void copy_guid_digits(const char* form, char* out, std::size_t out_size) {
  if (out_size == 0)
    return;
  std::size_t length = 0;
  // The + 1 keeps a byte for the terminator: an out_size of 5 takes at most 4 digits.
  for (; *form != '\0' && *form != '}' && length + 1 < out_size; ++form) {
    if (*form == '{' || *form == '-')
      continue;
    out[length++] = ascii_lower(*form);
  }
  out[length] = '\0';
}

OwnedText guid_hex() {
  char form[GUID_TEXT_SIZE] = {};
  if (!fresh_guid_text(form))
    return nullptr;
  OwnedText hex = allocate_text(GUID_HEX_BLOCK);
  if (!hex) {
    errno = ENOMEM;
    return nullptr;
  }
  copy_guid_digits(form, hex.get(), GUID_HEX_BLOCK);
  return hex;
}
