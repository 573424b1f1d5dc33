#ifndef TESTSUPPORT_RUN_PROGRAM_H_
#define TESTSUPPORT_RUN_PROGRAM_H_

// Runs a program under test as a real child process: exact argument bytes,
// an environment made only of what the test names, and both output streams
// collected.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Where the child's standard output goes.
enum class Stdout {
  kCaptured,    // a pipe read by the test
  kClosed,      // no standard output at all
  kFullDevice,  // a device on which every write fails for lack of space
};

struct ProgramRun {
  std::string out;
  std::string err;
  // The exit status as the parent sees it (see `exit_status_seen`); a child
  // killed by a signal has the negated signal number.
  std::int64_t status = 0;
};

// `args` excludes the program name, which the child gets as its first
// argument; `env` holds "NAME=value" entries and is the child's whole
// environment.
ProgramRun run_program(const std::string& program,
                       const std::vector<std::string>& args,
                       const std::vector<std::string>& env = {},
                       Stdout stdout_to = Stdout::kCaptured);

// What a parent sees of a program whose main returned `main_result`: POSIX
// keeps the low 8 bits, Windows all 32 as an unsigned number.
std::int64_t exit_status_seen(int main_result);

// The line ending the child's C runtime writes for "\n" on standard output.
extern const char* const kLineEnd;

// A new, empty directory that the test may fill; its path has no trailing
// separator.
std::string make_scratch_dir();

}  // namespace testsupport

#endif  // TESTSUPPORT_RUN_PROGRAM_H_
