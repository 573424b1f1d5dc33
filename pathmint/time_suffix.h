#ifndef PATHMINT_TIME_SUFFIX_H_
#define PATHMINT_TIME_SUFFIX_H_

#include <cstdint>
#include <string_view>

#include "platform.h"

// The unique part of a name when no GUID can be had: the decimal digits of a
// hash over the clock reading, then a five-symbol code, four symbols from the
// seconds and one that advances with every code (always the first, "A", in a
// program that makes one name). The clock reading is what read_clock, in
// platform.h, gives.

// Symbols of the code, by index; no terminator belongs to the table.
inline constexpr std::string_view code_alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-";
static_assert(code_alphabet.size() == 64);

// h = (h + h) XOR (h >> 30) XOR b over the bytes b of `text`, each taken as
// a signed 8-bit value, in wrapping signed 32-bit arithmetic with an
// arithmetic shift.
std::int32_t digits_hash(const char* text);

// The code for `seconds`: the symbols at (s/11), (s/7), (s/3) and s, each
// modulo 64, then the one at a position that advances with every call and
// wraps after 63. The text lives in a static buffer that the next call
// overwrites.
const char* stamp_code(std::int64_t seconds);

// Appends the time-based part for `reading` to the terminated text in
// `name`, a NAME_CAPACITY buffer: the digits of the hash over the decimal
// seconds and microseconds run together, then the code of the seconds. The
// one-argument form takes the current clock reading.
void append_time_suffix(char* name, ClockReading reading);
void append_time_suffix(char* name);

#endif  // PATHMINT_TIME_SUFFIX_H_
