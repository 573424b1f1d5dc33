#ifndef TESTSUPPORT_STRACE_POSIX_H_
#define TESTSUPPORT_STRACE_POSIX_H_

// For POSIX tests that run a program under strace to make its system calls
// fail.

#include <string>
#include <vector>

#include "tool_test-posix.h"

namespace testsupport {

inline constexpr char kStrace[] = "/usr/bin/strace";

// An entry for the environment of every traced run: LeakSanitizer, in a
// sanitizer build, cannot work under a tracer and would fail the run.
inline constexpr char kTracedAsanOptions[] = "ASAN_OPTIONS=detect_leaks=0";

// The command line that runs `command` under strace, with its `options`
// and without strace's own messages of the process's start and end.
inline std::vector<std::string> strace_command(
    const std::vector<std::string>& options,
    const std::vector<std::string>& command) {
  std::vector<std::string> traced = {kStrace, "-qq"};
  traced.insert(traced.end(), options.begin(), options.end());
  traced.insert(traced.end(), command.begin(), command.end());
  return traced;
}

struct Strace {
  static std::string path() { return kStrace; }
  static constexpr char package[] = "strace";
  static constexpr char needed_for[] =
      "test what the programs do when system calls fail";
  static std::vector<std::string> probe() {
    return strace_command({"-o", "/dev/null"}, {"/bin/true"});
  }
};

template <class Base = testing::Test>
using StraceTest = ToolTest<Strace, Base>;

}  // namespace testsupport

#endif  // TESTSUPPORT_STRACE_POSIX_H_
