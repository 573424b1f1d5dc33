// Runs the release pathmint under strace with getrandom made to fail, to
// show what the program does when the kernel's random source is missing or
// refuses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host_command.h"

namespace {

using testsupport::program_command;
using testsupport::ProgramRun;
using testsupport::run_command;

const char kStrace[] = "/usr/bin/strace";

ProgramRun pathmint_with_getrandom_failing(const char* error) {
  std::vector<std::string> command = program_command(PATHMINT_PATH, {"ab"});
  command.insert(command.begin(),
                 {kStrace, "-qq", "-o", "/dev/null", "-e", "trace=getrandom",
                  "-e", std::string("inject=getrandom:error=") + error});
  // LeakSanitizer, in a sanitizer build, cannot work under a tracer and
  // would fail the run.
  return run_command(command, {"ASAN_OPTIONS=detect_leaks=0"});
}

// Skipped only where strace is missing; a strace that is there but cannot
// trace fails the tests, since then the fallbacks would go untested unseen.
class GuidSource : public testing::Test {
 protected:
  void SetUp() override {
    if (access(kStrace, X_OK) != 0)
      GTEST_SKIP() << kStrace << " is missing or cannot be run: install "
                   << "strace to test the random source's fallbacks";
    const ProgramRun probe =
        run_command({kStrace, "-qq", "-o", "/dev/null", "/bin/true"});
    ASSERT_EQ(probe.status, 0)
        << kStrace << " cannot trace here: " << probe.err;
  }
};

TEST_F(GuidSource, KernelWithoutGetrandomFallsBackToDevUrandom) {
  const ProgramRun run = pathmint_with_getrandom_failing("ENOSYS");
  EXPECT_EQ(run.status, 10);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.size(), 2 + 32 + 1) << run.out;
  EXPECT_EQ(run.out.substr(2, 32).find_first_not_of("0123456789abcdef"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out[2 + 12], '4') << run.out;
}

TEST_F(GuidSource, RefusedRandomSourceGivesTheClockBasedPart) {
  const ProgramRun run = pathmint_with_getrandom_failing("EPERM");
  EXPECT_EQ(run.status, 10);
  EXPECT_EQ(run.err, "");
  // The hash digits, then four code symbols and the first one: never 32
  // hexadecimal digits.
  ASSERT_GE(run.out.size(), 2 + 1 + 5 + 1) << run.out;
  EXPECT_LT(run.out.size(), 2 + 32 + 1) << run.out;
  EXPECT_EQ(run.out.substr(run.out.size() - 2), "A\n") << run.out;
}

}  // namespace
