#ifndef TESTSUPPORT_STRACE_H_
#define TESTSUPPORT_STRACE_H_

// For POSIX tests that run a program under strace to make its system calls
// fail. They are skipped only where strace is missing; a strace that is
// there but cannot trace fails them, since what they check would then go
// unchecked unseen.

#include <gtest/gtest.h>
#include <unistd.h>

#include "host_command.h"

namespace testsupport {

inline constexpr char kStrace[] = "/usr/bin/strace";

// An entry for the environment of every traced run: LeakSanitizer, in a
// sanitizer build, cannot work under a tracer and would fail the run.
inline constexpr char kTracedAsanOptions[] = "ASAN_OPTIONS=detect_leaks=0";

template <class Base = testing::Test>
class StraceTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    if (access(kStrace, X_OK) != 0)
      GTEST_SKIP() << kStrace << " is missing or cannot be run: install "
                   << "strace to test what the programs do when system "
                   << "calls fail";
    const ProgramRun probe =
        run_command({kStrace, "-qq", "-o", "/dev/null", "/bin/true"});
    ASSERT_EQ(probe.status, 0)
        << kStrace << " cannot trace here: " << probe.err;
  }
};

}  // namespace testsupport

#endif  // TESTSUPPORT_STRACE_H_
