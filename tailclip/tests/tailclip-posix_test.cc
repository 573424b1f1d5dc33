// What tailclip does with bytes on POSIX: they pass through as they are;
// and the longest argument the tests give it is the longest the system
// passes.

#include <string>
#include <vector>

#include "host_command-posix.h"
#include "tailclip_runner.h"

namespace {

using namespace tailclip_test;

TEST(TailclipOnPosix, BytesFrom0x80UpPassThroughAndCountOneEach) {
  const Case cases[] = {
      {{"\xE9t\xE9\xA0", "x"}, "\xE9t\xE9\xA0 no-trim len= 4", 4},
      // UTF-8 is bytes too: the set is "\xC3" and "\xA9", and the second
      // byte of the text stays.
      {{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}, "\xC3 trimmed len= 1", 1},
  };
  expect_runs(cases);
}

// Makes a text of $1 bytes "a", then runs the command after it with that
// text and the set "x".
constexpr char kWithLongText[] =
    R"(text=$(head -c "$1" /dev/zero | tr '\0' a); shift; "$@" "$text" x)";

// tailclip started by sh with a text of `size` bytes. The test's own
// process never starts a program with such an argument: under memcheck, a
// start that the system refuses would end it.
ProgramRun tailclip_from_sh(std::size_t size) {
  std::vector<std::string> command = {"/bin/sh", "-c", kWithLongText, "sh",
                                      std::to_string(size)};
  const std::vector<std::string> start =
      testsupport::program_command(TAILCLIP_PATH, {});
  command.insert(command.end(), start.begin(), start.end());
  return testsupport::run_command(command, {"PATH=/usr/bin:/bin"});
}

// As a script sees it, the longest argument of the tests reaches tailclip,
// and one byte more the system refuses, so tailclip never starts: the
// tests pass the longest argument there is.
TEST(TailclipOnPosix, SystemRefusesOneByteMoreThanTheLongestArgument) {
  const std::size_t longest = testsupport::kLongArgument;
  const ProgramRun run = tailclip_from_sh(longest);
  EXPECT_EQ(run.out, line(std::string(longest, 'a') +
                          " no-trim len= " + std::to_string(longest)));
  EXPECT_EQ(run.status, exit_status_seen(static_cast<int>(longest)));
  EXPECT_EQ(run.err, "");

  const ProgramRun refused = tailclip_from_sh(longest + 1);
  EXPECT_EQ(refused.out, "");
  // sh's status for a command it cannot start.
  EXPECT_EQ(refused.status, 126);
  EXPECT_NE(refused.err.find("Argument list too long"), std::string::npos)
      << refused.err;
}

}  // namespace
