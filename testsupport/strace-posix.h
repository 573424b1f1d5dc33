#ifndef TESTSUPPORT_STRACE_POSIX_H_
#define TESTSUPPORT_STRACE_POSIX_H_

// For POSIX tests that run a program under strace to make its system calls
// fail. STRACE_PATH is the strace the build found.

#include <string>
#include <vector>

namespace testsupport {

// An entry for the environment of every traced run: LeakSanitizer, in a
// sanitizer build, cannot work under a tracer and would fail the run.
inline constexpr char kTracedAsanOptions[] = "ASAN_OPTIONS=detect_leaks=0";

// The command line that runs `command` under strace, with its `options`
// and without strace's own messages of the process's start and end.
inline std::vector<std::string> strace_command(
    const std::vector<std::string>& options,
    const std::vector<std::string>& command) {
  std::vector<std::string> traced = {STRACE_PATH, "-qq"};
  traced.insert(traced.end(), options.begin(), options.end());
  traced.insert(traced.end(), command.begin(), command.end());
  return traced;
}

}  // namespace testsupport

#endif  // TESTSUPPORT_STRACE_POSIX_H_
