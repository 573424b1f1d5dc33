// What pathmint does with names that only POSIX can hold: variables spelt
// in several ways at once, and directories ending in a backslash; and, in
// a build whose allocator gives no memory, without its name buffer.

#include <string>
#include <vector>

#include "pathmint_runner.h"

namespace {

using namespace pathmint_test;

using PathmintOnPosix = PathmintRun;

TEST_F(PathmintOnPosix, ExactNameWinsThenTheFirstOtherSpelling) {
  expect_name(pathmint({"tmp=" + missing_, "TMP=" + dir_}), dir_ + "/");
  expect_name(pathmint({"TmP=" + dir_, "tmp=" + missing_}), dir_ + "/");
}

TEST_F(PathmintOnPosix, PrefixBytesPassThroughUnchanged) {
  // Four bytes, whatever they spell: a lone byte from 0x80 up passes, and
  // the cut may end in part of a UTF-8 character.
  expect_name(pathmint({"TMPDIR=" + dir_}, {"\xC3\xA9t\xE9"}),
              dir_ + "/\xC3\xA9t\xE9");
  expect_name(pathmint({"TMPDIR=" + dir_}, {"ab\xE6\x97\xA5"}),
              dir_ + "/ab\xE6\x97");
}

TEST_F(PathmintOnPosix, BackslashIsAnOrdinaryByte) {
  const std::string odd = scratch_.make_dir("odd\\");
  expect_name(pathmint({"TMPDIR=" + odd}), odd + "/");
}

// No name buffer, no name: no directory is probed, so not even the line of
// one ending in a separator is written, and the status is 0.
TEST_F(PathmintOnPosix, WithoutMemoryNothingIsWrittenAndTheStatusIs0) {
  const std::vector<std::string> envs[] = {
      {"TMPDIR=" + dir_ + "/"},
      {"TMPDIR=" + missing_ + "/"},
      {},
  };
  for (const std::vector<std::string>& env : envs) {
    const ProgramRun run =
        testsupport::run_program(PATHMINT_NOMEMORY_PATH, {"ab"}, env);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

}  // namespace
