#ifndef PATHMINT_TESTS_PATHMINT_RUNNER_H_
#define PATHMINT_TESTS_PATHMINT_RUNNER_H_

// Runs the real pathmint as a child process with an environment of the
// test's own making, for tests that check every line it prints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"
#include "process.h"
#include "scratch_dir.h"

namespace pathmint_test {

using testsupport::ProgramRun;
using testsupport::Stdout;

inline const std::string kSep(1, path_separator());

ProgramRun pathmint(const std::vector<std::string>& env,
                    const std::vector<std::string>& args = {},
                    Stdout stdout_to = Stdout::kCaptured);

// The line a directory ending in `separator` causes.
std::string diagnostic(char separator);

// Checks a run that exited with `status` (success by default), wrote
// nothing to standard error, and whose output is `before` (diagnostic
// lines, directory and prefix), then the 32 lower-case digits of a
// version-4 GUID, then one line end, the one the platform's C runtime
// writes (CR LF on Windows); returns the digits.
std::string expect_name(const ProgramRun& run, const std::string& before,
                        int status = 10);

// A scratch directory, and a path in it that does not exist.
class PathmintRun : public testing::Test {
 protected:
  testsupport::ScratchDir scratch_;
  const std::string dir_ = scratch_.path();
  const std::string missing_ = dir_ + kSep + "missing";
};

}  // namespace pathmint_test

#endif  // PATHMINT_TESTS_PATHMINT_RUNNER_H_
