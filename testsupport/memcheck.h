#ifndef TESTSUPPORT_MEMCHECK_H_
#define TESTSUPPORT_MEMCHECK_H_

// For POSIX tests that run a program under valgrind's memcheck, as the
// build's MEMCHECK_COMMAND (valgrind and its options) has it: any report
// goes to standard error and changes the exit status. They are skipped
// only where valgrind is missing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host_command.h"

namespace testsupport {

inline const std::vector<std::string> kMemcheck = {MEMCHECK_COMMAND};

template <class Base = testing::Test>
class MemcheckTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    if (access(kMemcheck.front().c_str(), X_OK) != 0)
      GTEST_SKIP() << kMemcheck.front() << " is missing or cannot be run: "
                   << "install valgrind to check the programs for memory "
                   << "errors";
  }
};

// Runs `program` with `args` and `env` under memcheck and checks that it
// exits with `status` (as main returns it) and reports nothing.
inline void expect_clean_run(const std::string& program,
                             const std::vector<std::string>& args,
                             const std::vector<std::string>& env,
                             Stdout stdout_to, int status) {
  std::vector<std::string> command = kMemcheck;
  command.push_back(program);
  command.insert(command.end(), args.begin(), args.end());
  const ProgramRun run = run_command(command, env, stdout_to);
  EXPECT_EQ(run.status, exit_status_seen(status)) << program;
  EXPECT_EQ(run.err, "") << program;
}

}  // namespace testsupport

#endif  // TESTSUPPORT_MEMCHECK_H_
