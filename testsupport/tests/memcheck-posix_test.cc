// The harness's own tests under memcheck: a probe that loses a block, and
// one that writes past the end of one, each exiting with 0, must fail
// where the tests run a program under memcheck, by memcheck's exit status
// and by its report. The memcheck runs of whole test executables are the
// same command, failing by the same status.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memcheck-posix.h"

namespace {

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

TEST(MemcheckOfAProbe, LostOrOverrunBlockFailsByStatusAndByReport) {
  expect_status_and_report(LEAKS_A_BLOCK_PATH, "definitely lost");
  expect_status_and_report(OVERRUNS_A_BLOCK_PATH, "Invalid write of size 1");
}

}  // namespace
