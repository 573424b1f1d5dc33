#include "time_suffix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "name_buffer.h"

namespace {

TEST(DigitsHash, MatchesKnownValues) {
  const struct {
    const char* text;
    std::int32_t hash;
  } cases[] = {
      {"abc", 291},
      {"123", 147},
      {"70", 94},
      {"", 0},
      {"1000", 280},
      {"\x80", -128},  // bytes from 0x80 up are negative
      {"\xFF\xFF", -2},
      // Long enough to wrap many times; values from an independent
      // arbitrary-precision computation.
      {"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", 28374},
      {"-9223372036854775808999000", 1927464424},
  };
  for (const auto& c : cases)
    EXPECT_EQ(digits_hash(c.text), c.hash) << "text \"" << c.text << "\"";
}

// The fifth symbol depends on how many codes came before, so only the first
// four are compared here.
std::string first_four(std::int64_t seconds) {
  return std::string(stamp_code(seconds), 4);
}

TEST(StampCode, TakesFourSymbolsFromTheSeconds) {
  const struct {
    std::int64_t seconds;
    const char* symbols;
  } cases[] = {
      {7, "ABCH"},
      {100, "JOhk"},
      {0, "AAAA"},
      {1766200000, "0tVA"},
      {4102444800, "X2AA"},  // past January 2038
      {std::numeric_limits<std::int64_t>::max(), "oJq-"},
      // Before 1970: floor remainders keep every index in the table.
      {-1, "AAA-"},
      {-100, "3yfc"},
      {std::numeric_limits<std::int64_t>::min(), "Y3WA"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(first_four(c.seconds), c.symbols) << c.seconds << " seconds";
}

// The counter starts wherever the cases before left it, so the calls go
// twice round the alphabet: whatever the start, they pass its wrap from
// the last symbol to the first.
TEST(StampCode, FifthSymbolCyclesThroughTheWholeAlphabet) {
  const std::size_t start = code_alphabet.find(stamp_code(0)[4]);
  ASSERT_NE(start, std::string_view::npos);
  for (std::size_t call = 1; call <= 2 * code_alphabet.size(); ++call) {
    const char* code = stamp_code(0);
    EXPECT_EQ(code[4], code_alphabet[(start + call) % 64]) << "call " << call;
    EXPECT_EQ(code[5], '\0');
  }
}

std::string suffix_for(ClockReading reading) {
  char name[NAME_CAPACITY] = "dir/ab";
  append_time_suffix(name, reading);
  return name;
}

TEST(AppendTimeSuffix, AppendsHashDigitsThenCode) {
  const struct {
    ClockReading reading;
    const char* name;  // without the fifth symbol of the code
  } cases[] = {
      {{7, 0}, "dir/ab94ABCH"},
      {{100, 0}, "dir/ab280JOhk"},  // hashes the text "1000"
      {{4102444800, 999000}, "dir/ab1200616X2AA"},
      {{9223372036854775807, 0}, "dir/ab21435950oJq-"},
  };
  for (const auto& c : cases) {
    const std::string name = suffix_for(c.reading);
    ASSERT_EQ(name.size(), std::string(c.name).size() + 1);
    EXPECT_EQ(name.substr(0, name.size() - 1), c.name);
    EXPECT_NE(code_alphabet.find(name.back()), std::string_view::npos);
  }
}

TEST(AppendTimeSuffix, UnpaddedNumbersCanCollide) {
  // "1" "23000" and "12" "3000" are the same text, so the same hash.
  const std::string a = suffix_for({1, 23000});
  const std::string b = suffix_for({12, 3000});
  EXPECT_EQ(a.substr(0, a.size() - 5), b.substr(0, b.size() - 5));
}

TEST(AppendTimeSuffix, NeverWritesPastTheNameBuffer) {
  for (std::size_t length = NAME_CAPACITY - 12; length < NAME_CAPACITY;
       ++length) {
    char name[NAME_CAPACITY + 1];
    std::string(length, 'n').copy(name, length);
    name[length] = '\0';
    name[NAME_CAPACITY] = 'G';
    append_time_suffix(name, {1766200000, 123000});
    EXPECT_LT(std::string(name).size(), NAME_CAPACITY);
    EXPECT_EQ(name[NAME_CAPACITY], 'G');
  }
}

TEST(ReadClock, GivesWholeMillisecondsAsMicroseconds) {
  const ClockReading reading = read_clock();
  EXPECT_GT(reading.seconds, 1700000000);
  EXPECT_EQ(reading.microseconds % 1000, 0);
  EXPECT_GE(reading.microseconds, 0);
  EXPECT_LT(reading.microseconds, 1000000);
}

}  // namespace
