#ifndef TESTSUPPORT_MEMCHECK_POSIX_H_
#define TESTSUPPORT_MEMCHECK_POSIX_H_

// For POSIX tests that run a program under valgrind's memcheck, as the
// build's MEMCHECK_COMMAND (valgrind and its options, cmake/Memcheck.cmake)
// has it: any report goes to standard error and changes the exit status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_command-posix.h"

namespace testsupport {

inline const std::vector<std::string> kMemcheck = {MEMCHECK_COMMAND};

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

#endif  // TESTSUPPORT_MEMCHECK_POSIX_H_
