// What the harness promises on Windows, shown on a probe made and named as
// the programs are (tests/echoargs-win32.cc): every argument reaches the
// child as the test gave it, as the C runtime splits the command line;
// the longest arguments the tests pass fill the command line to the last
// unit the system passes; and the tests run in the code pages their cases
// are written for.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "process.h"

namespace {

using testsupport::kLineEnd;
using testsupport::kLongArgument;
using testsupport::ProgramRun;

// What the probe printed: its command line's length and its arguments.
struct Received {
  std::size_t line_units = 0;
  std::vector<std::string> args;
};

// The number that starts `text`, which then goes on after it.
std::size_t take_number(std::string_view& text) {
  std::size_t number = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc())
    throw std::runtime_error("no number in " + std::string(text));
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return number;
}

// `text` after `start`, which it must start with.
void take(std::string_view& text, std::string_view start) {
  if (!text.starts_with(start))
    throw std::runtime_error("no " + std::string(start) + " before " +
                             std::string(text));
  text.remove_prefix(start.size());
}

Received received(const ProgramRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  std::string_view out = run.out;
  Received got;
  got.line_units = take_number(out);
  take(out, kLineEnd);
  while (!out.empty()) {
    const std::size_t bytes = take_number(out);
    take(out, ":");
    got.args.emplace_back(out.substr(0, bytes));
    out.remove_prefix(std::min(bytes, out.size()));
    take(out, kLineEnd);
  }
  return got;
}

Received echo(const std::vector<std::string>& args) {
  return received(testsupport::run_program(ECHOARGS_PATH, args));
}

// The C runtime reads 2n backslashes before a quote as n and the quote as
// the argument's end or start, 2n + 1 as n and a quote that is part of the
// argument, and backslashes anywhere else as they are; blanks and tabs
// outside quotes end an argument.
TEST(Arguments, ReachTheChildAsGivenBackslashesAndQuotesIncluded) {
  const std::vector<std::string> cases = {
      "plain",     "",     "a b",     "a\tb",    "a\\",
      "a\\\\",     "\\",   "\\\\",    "a\\\"b",  "a\\\\\"",
      "\"",        "\\\"", "\"a b\"", "C:\\d\\", "\\\\s\\share\\",
      "a\\b\\\\c", " \\",  "\\ \"",
  };
  for (const std::string& arg : cases) {
    SCOPED_TRACE("[" + arg + "]");
    EXPECT_EQ(echo({arg}).args, std::vector<std::string>{arg});
  }
  // Each argument's end is found before the next one starts.
  EXPECT_EQ(echo(cases).args, cases);
}

// The most the system passes: 32767 units with the terminator. Two
// arguments of kLongArgument fill a command line for a program named as
// the programs are to that last unit, and one unit more never reaches the
// child whole: Windows refuses the line, Wine cuts it short.
TEST(Arguments, TheLongestFillTheCommandLineToTheSystemsLimit) {
  constexpr std::size_t kMostUnits = 32766;
  const std::string text(kLongArgument, 'a');
  const std::string set(kLongArgument, 'b');
  const Received longest = echo({text, set});
  EXPECT_EQ(longest.line_units, kMostUnits);
  EXPECT_EQ(longest.args, (std::vector<std::string>{text, set}));

  std::size_t units_seen = 0;
  try {
    units_seen = echo({text + "a", set}).line_units;
  } catch (const std::runtime_error& refused) {
    SUCCEED() << refused.what();
  }
  EXPECT_LE(units_seen, kMostUnits);
}

// The cases are written for the German locale that CTest's Wine runs in
// (testlaunchers/wine-run.in): ANSI code page 1252, console code page 850.
// In another one, a case whose child has no console of the test's making
// would see other bytes, or the same ones by chance.
TEST(Locale, IsTheOneTheCasesAreWrittenFor) {
  EXPECT_EQ(GetACP(), 1252U);
  EXPECT_EQ(GetOEMCP(), 850U);
}

}  // namespace
