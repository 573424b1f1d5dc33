#include "time_suffix.h"

#include <cinttypes>
#include <cstddef>
#include <cstdio>

#include "name_buffer.h"

namespace {

constexpr std::size_t CODE_SYMBOLS = 5;
constexpr std::int32_t LAST_POSITION = 63;

std::int32_t code_position = 0;
char code[CODE_SYMBOLS + 1];

// The remainder modulo 64 for non-negative values, and still an index of
// the table for negative ones (a clock before 1970 or a failed reading).
char symbol_at(std::int64_t value) {
  constexpr auto size = static_cast<std::int64_t>(code_alphabet.size());
  const std::int64_t index = ((value % size) + size) % size;
  return code_alphabet[static_cast<std::size_t>(index)];
}

}  // namespace

std::int32_t digits_hash(const char* text) {
  // Unsigned arithmetic wraps by definition; the shift is done on the
  // signed value so that it copies the sign bit in.
  std::uint32_t h = 0;
  for (; *text != '\0'; ++text) {
    // Bytes from 0x80 up are negative, extended with their sign.
    const std::uint32_t byte = static_cast<unsigned char>(*text);
    const std::uint32_t b = byte >= 0x80 ? byte | 0xFFFFFF00U : byte;
    const auto shifted =
        static_cast<std::uint32_t>(static_cast<std::int32_t>(h) >> 30);
    h = (h + h) ^ shifted ^ b;
  }
  return static_cast<std::int32_t>(h);
}

const char* stamp_code(std::int64_t seconds) {
  code[0] = symbol_at(seconds / 11);
  code[1] = symbol_at(seconds / 7);
  code[2] = symbol_at(seconds / 3);
  code[3] = symbol_at(seconds);
  code[4] = symbol_at(code_position);
  code[CODE_SYMBOLS] = '\0';
  code_position = code_position >= LAST_POSITION ? 0 : code_position + 1;
  return code;
}

void append_time_suffix(char* name, ClockReading reading) {
  // Two decimal numbers of at most 20 bytes each, and a terminator: they
  // always fit. snprintf rather than std::to_chars, which libc++ keeps in
  // its library, built with exceptions, and so would bring C++'s exception
  // runtime into a program linked with it statically.
  char reading_text[64];
  static_cast<void>(std::snprintf(reading_text, sizeof reading_text,
                                  "%" PRId64 "%" PRId32, reading.seconds,
                                  reading.microseconds));
  char hash_text[64];
  static_cast<void>(std::snprintf(hash_text, sizeof hash_text, "%" PRId32,
                                  digits_hash(reading_text)));

  append_text(name, hash_text, sizeof hash_text);
  append_text(name, stamp_code(reading.seconds), CODE_SYMBOLS);
}

void append_time_suffix(char* name) {
  append_time_suffix(name, read_clock());
}
