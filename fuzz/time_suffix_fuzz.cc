// Fuzzes append_time_suffix with any clock reading (a 64-bit count of
// seconds and a 32-bit count of microseconds from the input) and checks
// that it appends hash digits and five symbols of the code alphabet.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "name_buffer.h"
#include "time_suffix.h"

namespace {

void require(bool condition) {
  if (!condition)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  ClockReading reading{};
  if (size < sizeof reading.seconds + sizeof reading.microseconds)
    return 0;
  std::memcpy(&reading.seconds, data, sizeof reading.seconds);
  std::memcpy(&reading.microseconds, data + sizeof reading.seconds,
              sizeof reading.microseconds);

  char name[NAME_CAPACITY] = "dir/ab";
  append_time_suffix(name, reading);
  const std::string suffix = std::string(name).substr(6);

  require(suffix.size() > 5);
  const std::string digits = suffix.substr(0, suffix.size() - 5);
  const std::size_t first_digit = digits[0] == '-' ? 1 : 0;
  require(digits.size() > first_digit && digits.size() <= 11);
  require(digits.find_first_not_of("0123456789", first_digit) ==
          std::string::npos);
  for (const char symbol : suffix.substr(digits.size()))
    require(code_alphabet.find(symbol) != std::string_view::npos);
  return 0;
}
