// The harness's own tests under memcheck: a probe that loses a block, and
// one that writes past the end of one, each exiting with 0, must fail both
// where the tests run a program under memcheck (by memcheck's exit status
// and by its report) and where the runner of whole test executables does.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memcheck-posix.h"

namespace {

using testsupport::kMemcheck;
using testsupport::ProgramRun;

// The messages of the failures that expect_clean_run reports for `probe`.
std::vector<std::string> failures_of_clean_run(const char* probe) {
  testing::TestPartResultArray results;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::
            INTERCEPT_ONLY_CURRENT_THREAD,
        &results);
    testsupport::expect_clean_run(probe, {}, {}, testsupport::Stdout::kCaptured,
                                  0);
  }
  std::vector<std::string> messages;
  messages.reserve(static_cast<std::size_t>(results.size()));
  for (int i = 0; i < results.size(); ++i)
    messages.emplace_back(results.GetTestPartResult(i).message());
  return messages;
}

// Checks that expect_clean_run fails twice on `probe`: by memcheck's own
// exit status, not the probe's 0, and by memcheck's `report` on standard
// error.
void expect_status_and_report(const char* probe, const char* report) {
  SCOPED_TRACE(probe);
  const std::vector<std::string> failures = failures_of_clean_run(probe);
  ASSERT_EQ(failures.size(), 2U);
  EXPECT_NE(failures[0].find("run.status"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("Which is: 99"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("run.err"), std::string::npos) << failures[1];
  EXPECT_NE(failures[1].find(report), std::string::npos) << failures[1];
}

using MemcheckOfAProbe = testsupport::MemcheckTest<>;

TEST_F(MemcheckOfAProbe, LostOrOverrunBlockFailsByStatusAndByReport) {
  expect_status_and_report(LEAKS_A_BLOCK_PATH, "definitely lost");
  expect_status_and_report(OVERRUNS_A_BLOCK_PATH, "Invalid write of size 1");
}

// The runner's command line for the test executable `test`, under the
// memcheck command `memcheck`.
std::vector<std::string> runner_command(
    const std::vector<std::string>& memcheck, const std::string& test) {
  std::string list;
  for (const std::string& word : memcheck)
    list += (list.empty() ? "" : ";") + word;
  return {CMAKE_COMMAND_PATH, "-DMEMCHECK=" + list, "-DTEST=" + test, "-P",
          MEMCHECK_RUNNER_PATH};
}

// `text` with each run of blanks and line ends made one blank: CMake wraps
// a long message at its blanks, and where it wraps depends on the length
// of the paths in it.
std::string one_line(const std::string& text) {
  std::string line;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank)
      line += c;
    else if (line.empty() || line.back() != ' ')
      line += ' ';
  }
  return line;
}

// Where valgrind is, the runner runs it; it skips, and says so, only where
// valgrind is missing.
TEST_F(MemcheckOfAProbe, RunnerFailsOnAReportAndSkipsOnlyWithoutValgrind) {
  const ProgramRun run =
      testsupport::run_command(runner_command(kMemcheck, LEAKS_A_BLOCK_PATH));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(one_line(run.err).find("under memcheck: exit status"),
            std::string::npos)
      << run.err;

  std::vector<std::string> missing = kMemcheck;
  missing.front() = "/nonexistent/valgrind";
  const ProgramRun skipped =
      testsupport::run_command(runner_command(missing, LEAKS_A_BLOCK_PATH));
  EXPECT_EQ(skipped.status, 0);
  EXPECT_NE(one_line(skipped.err)
                .find("/nonexistent/valgrind is missing: install valgrind"),
            std::string::npos)
      << skipped.err;
}

}  // namespace
