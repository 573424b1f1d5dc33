// What tailclip does with text on Windows: the arguments come in UTF-16
// and are taken in the output code page, the console's when there is one,
// else the ANSI one. The tests run in a German locale: ANSI code page 1252,
// console code page 850.

#include <windows.h>

#include "process-win32.h"
#include "tailclip_runner.h"

namespace {

using namespace tailclip_test;
using testsupport::ChildConsole;

TEST(TailclipOnWindows, TextIsTakenInTheConsoleCodePage) {
  const struct {
    unsigned code_page;
    Case run;
  } cases[] = {
      {850, {{"J\u00fcrgen  ", "x"}, "J\x81rgen trimmed len= 6", 6}},
      // Lengths count bytes: two for each "é" in UTF-8.
      {65001,
       {{"caf\u00e9\u00e9", "x"}, "caf\xC3\xA9\xC3\xA9 no-trim len= 7", 7}},
      {932, {{"\u65e5\u672c  ", "x"}, "\x93\xFA\x96\x7B trimmed len= 4", 4}},
      // Three bytes for one UTF-16 unit.
      {65001,
       {{"\u65e5\u672c\u8a9e", "x"},
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E no-trim len= 9",
        9}},
  };
  for (const auto& c : cases) {
    const ChildConsole console(c.code_page);
    expect_runs({&c.run, 1});
  }
}

TEST(TailclipOnWindows, WithoutAConsoleTextIsTakenInTheAnsiCodePage) {
  ASSERT_EQ(GetACP(), 1252U) << "the tests expect the locale CTest sets";
  const Case cases[] = {
      {{"J\u00fcrgen  ", "x"}, "J\xFCrgen trimmed len= 6", 6},
  };
  expect_runs(cases);
}

// A character of the text that the code page lacks shows as "?"; one of the
// set is left out, so no byte is removed that the user did not name. No
// best-fit look-alike stands in for either.
TEST(TailclipOnWindows, UnspellableCharactersNeverRemoveOtherBytes) {
  const ChildConsole console(850);
  const Case cases[] = {
      {{"what?", "\u0416"}, "what? no-trim len= 5", 5},
      {{"what\u0416", "\u0416"}, "what? no-trim len= 5", 5},
      {{"what\u0416", "?"}, "what trimmed len= 4", 4},
      {{"Lukas\u0141", "L"}, "Lukas? no-trim len= 6", 6},  // not "Lukas" + L
      {{"ab\"", "\uff02"}, "ab\" no-trim len= 3", 3},      // not a real quote
  };
  expect_runs(cases);
}

// The case without a console, in the ANSI code page, is in tailclip_test.cc.
TEST(TailclipOnWindows, KeywordsCountAsTypedInEveryConsoleCodePage) {
  for (const unsigned code_page : {850U, 1252U, 932U, 65001U}) {
    SCOPED_TRACE(code_page);
    const ChildConsole console(code_page);
    expect_runs(kKeywordAsTypedCases);
  }
}

// A character beyond U+FFFF comes as two UTF-16 units: one character, one
// "?" where the code page lacks it, its four bytes in UTF-8.
TEST(TailclipOnWindows, SurrogatePairIsOneCharacter) {
  const struct {
    unsigned code_page;
    Case run;
  } cases[] = {
      {850, {{"a\U00010000", "x"}, "a? no-trim len= 2", 2}},
      {850, {{"a\U0010FFFD", "x"}, "a? no-trim len= 2", 2}},
      {65001, {{"a\U00010000", "x"}, "a\xF0\x90\x80\x80 no-trim len= 5", 5}},
      {65001, {{"a\U0010FFFD", "x"}, "a\xF4\x8F\xBF\xBD no-trim len= 5", 5}},
      {65001,
       {{"\U0001F600\u65e5\u672c", "x"},
        "\xF0\x9F\x98\x80\xE6\x97\xA5\xE6\x9C\xAC no-trim len= 10",
        10}},
  };
  for (const auto& c : cases) {
    const ChildConsole console(c.code_page);
    expect_runs({&c.run, 1});
  }
}

TEST(TailclipOnWindows, FullwidthQuoteNeverSplitsAnArgument) {
  const ChildConsole console(850);
  const Case cases[] = {
      {{"a\uff02 b\uff02 c", "x"}, "a? b? c no-trim len= 7", 7},
  };
  expect_runs(cases);
}

}  // namespace
