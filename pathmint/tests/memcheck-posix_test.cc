// Runs pathmint under valgrind's memcheck along each of its paths: with
// and without a directory, a GUID, a working output or memory. The release
// programs are linked statically, so memcheck sees every read of memory
// never written but cannot watch malloc's blocks; the memcheck run of
// these tests watches those, in the same code linked into them.

#include <string>
#include <vector>

#include "memcheck-posix.h"
#include "pathmint_runner.h"

namespace {

using namespace pathmint_test;

using PathmintUnderMemcheck = PathmintRun;

// Memcheck keeps files of its own in the directory TMPDIR names, so here
// TMPDIR is a directory or not set at all.
TEST_F(PathmintUnderMemcheck, ReportsNothing) {
  const std::string huge(std::size_t{64} * 1024, 'h');
  const struct {
    const char* program;
    std::vector<std::string> args;
    std::vector<std::string> env;
    Stdout stdout_to;
    int status;
  } cases[] = {
      {PATHMINT_PATH, {"ab"}, {"TMPDIR=" + dir_ + "/"}, Stdout::kCaptured, 10},
      {PATHMINT_PATH, {}, {"TMP=" + missing_ + "/"}, Stdout::kCaptured, 10},
      {PATHMINT_PATH,
       {"abcdef"},
       {"tmp=" + huge, "TEMP=" + dir_},
       Stdout::kCaptured,
       10},
      {PATHMINT_NOGUID_PATH,
       {"abcdef"},
       {"TMPDIR=" + dir_},
       Stdout::kCaptured,
       10},
      {PATHMINT_PATH, {"ab"}, {"TMPDIR=" + dir_ + "/"}, Stdout::kClosed, -1},
      {PATHMINT_NOMEMORY_PATH,
       {"ab"},
       {"TMPDIR=" + dir_ + "/"},
       Stdout::kCaptured,
       0},
  };
  for (const auto& c : cases)
    testsupport::expect_clean_run(c.program, c.args, c.env, c.stdout_to,
                                  c.status);
}

}  // namespace
