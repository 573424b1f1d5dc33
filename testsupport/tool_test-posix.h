#ifndef TESTSUPPORT_TOOL_TEST_POSIX_H_
#define TESTSUPPORT_TOOL_TEST_POSIX_H_

// For POSIX tests that run a program under a tool of the machine, such as
// a tracer or valgrind. They are skipped only where the tool is missing; a
// tool that is there but cannot run fails them, since what they check would
// then go unchecked unseen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "host_command-posix.h"

namespace testsupport {

// `Tool` names the tool: `path()`, the `package` that has it, what it is
// `needed_for`, and `probe()`, a command that runs it wherever it works.
template <class Tool, class Base = testing::Test>
class ToolTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    const std::string path = Tool::path();
    if (access(path.c_str(), X_OK) != 0)
      GTEST_SKIP() << path << " is missing or cannot be run: install "
                   << Tool::package << " to " << Tool::needed_for;
    const ProgramRun probe = run_command(Tool::probe());
    ASSERT_EQ(probe.status, 0) << path << " cannot run here: " << probe.err;
  }
};

}  // namespace testsupport

#endif  // TESTSUPPORT_TOOL_TEST_POSIX_H_
