// Runs the real tailclip as a child process and checks its output byte for
// byte and its exit status.

#include <string>
#include <vector>

#include "tailclip_runner.h"

namespace {

using namespace tailclip_test;

TEST(Tailclip, PrintsTheResultWithItsLengthClause) {
  // The percent signs check that the text is never used as a printf format: "%d %s %n" must come
  // back as its own 8 bytes.
  const Case cases[] = {
      {{"abc  ", "x"}, "abc trimmed len= 3", 3},
      {{"abc", "x"}, "abc no-trim len= 3", 3},
      {{"", "x"}, " no-trim len= 0", 0},
      {{"", ""}, " no-trim len= 0", 0},
      {{"   ", "x"}, " trimmed len= 0", 0},
      {{"100%", "%"}, "100 trimmed len= 3", 3},
      {{"%d %s %n", "x"}, "%d %s %n no-trim len= 8", 8},
      {{"a b  ", "[:strlen:]"}, "a b   no-trim len= 5", 5},
      {{"a b  x", "[:space:]"}, "a b  x no-trim len= 6", 6},
      {{"xxx", "x"}, "x trimmed len= 1", 1},
  };
  expect_runs(cases);
}

TEST(Tailclip, KeywordsCountOnlyAtTheVeryStartOfTheSetAsTyped) {
  // In the first case the set as typed starts with no keyword, so the white space goes and then
  // the "a" of "space" clears the lone byte left, giving length 0.
  expect_runs(kKeywordAsTypedCases);
}

TEST(Tailclip, WrongArgumentCountPrintsUsageOnly) {
  const std::vector<std::string> calls[] = {{}, {"abc"}, {"abc", "x", "y"}};
  for (const auto& args : calls) {
    ProgramRun run = tailclip(args);
    EXPECT_EQ(run.out, line("usage: tailclip \"str\" \"chrs\""));
    EXPECT_EQ(run.status, exit_status_seen(-1)) << args.size() << " arguments";
    EXPECT_EQ(run.err, "");
  }
}

TEST(Tailclip, ExitStatusIsTheLengthAsThePlatformKeepsIt) {
  // 300 does not fit the 8 bits of exit status that POSIX hands to a waiting parent, which sees
  // 44; Windows keeps the whole number.
  const std::string text(300, 'a');
  ProgramRun run = tailclip({text + "  ", "x"});
  EXPECT_EQ(run.out, line(text + " trimmed len= 300"));
  EXPECT_EQ(run.status, exit_status_seen(300));
}

TEST(Tailclip, FailedWriteIsNotSuccess) {
  for (Stdout stdout_to : {Stdout::kClosed, Stdout::kWriteFails}) {
    // The trim would exit with 3 if the failure went unnoticed; the usage line gives -1 either
    // way.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"abc  ", "x"}, std::vector<std::string>{}}) {
      ProgramRun run = tailclip(args, stdout_to);
      EXPECT_EQ(run.status, exit_status_seen(-1));
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(Tailclip, TrimsTheLongestArgumentsTheSystemPasses) {
  const std::size_t size = testsupport::kLongArgument;
  std::string text(size, 'x');
  text.front() = 'a';
  text.back() = ' ';
  std::string set(size, 'y');
  // Only the set's last byte matches the x's, so a set cut short would leave them in place.
  set.back() = 'x';
  ProgramRun run = tailclip({text, set});
  EXPECT_EQ(run.out, line("a trimmed len= 1"));
  EXPECT_EQ(run.status, exit_status_seen(1));
}

}  // namespace
