// Runs the release pathmint on a terminal under strace, with one of its
// writes made to fail. The C library writes each line to a terminal as it
// ends, so a single line can be lost there; to a pipe or a file all of the
// output goes in one write at exit, which fails as a whole.

#include <string>
#include <vector>

#include "host_command-posix.h"
#include "pathmint_runner.h"
#include "strace-posix.h"

namespace {

using namespace pathmint_test;

// pathmint with `env` and the prefix "ab", whose write numbered
// `failing_write` (from 1) fails with EIO.
ProgramRun pathmint_on_terminal(const std::vector<std::string>& env,
                                int failing_write) {
  const std::vector<std::string> command = testsupport::strace_command(
      {"-o", "/dev/null", "-e", "trace=write", "-e",
       "inject=write:error=EIO:when=" + std::to_string(failing_write)},
      testsupport::program_command(PATHMINT_PATH, {"ab"}));
  std::vector<std::string> full_env = env;
  full_env.emplace_back(testsupport::kTracedAsanOptions);
  return testsupport::run_command_on_terminal(command, full_env);
}

using PathmintOnTerminal = PathmintRun;

// Whichever line is lost, the run failed, even with the name written.
TEST_F(PathmintOnTerminal, OneFailedWriteAmongSeveralIsNotSuccess) {
  const struct {
    std::string dir;
    int failing_write;
    std::string before;  // what is written before the GUID digits
  } cases[] = {
      {dir_ + "/", 1, dir_ + "/ab"},
      {missing_ + "/", 1, diagnostic('/') + "ab"},
      {missing_ + "/", 2, diagnostic('/') + "ab"},
  };
  for (const auto& c : cases) {
    expect_name(pathmint_on_terminal({"TMPDIR=" + c.dir}, c.failing_write),
                c.before, -1);
  }
  // The name's own write failing leaves the line before it alone.
  const ProgramRun run = pathmint_on_terminal({"TMPDIR=" + dir_ + "/"}, 2);
  EXPECT_EQ(run.out, diagnostic('/'));
  EXPECT_EQ(run.status, testsupport::exit_status_seen(-1));
  EXPECT_EQ(run.err, "");
}

}  // namespace
