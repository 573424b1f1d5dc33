#ifndef TESTSUPPORT_PROCESS_H_
#define TESTSUPPORT_PROCESS_H_

// Real processes for the tests: the program under test run as a child with
// exact argument bytes, an environment made only of what the test names and
// both output streams collected; and changes to the test process's own
// environment.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Where the child's standard output goes.
enum class Stdout {
  kCaptured,    // a pipe read by the test
  kClosed,      // no standard output at all
  kWriteFails,  // every write fails: a pipe without a reader (and, on
                // POSIX, SIGPIPE ignored in the child)
};

struct ProgramRun {
  std::string out;
  std::string err;
  // The exit status as the parent sees it (see `exit_status_seen`); a child
  // killed by a signal has the negated signal number.
  std::int64_t status = 0;
};

// Runs `program`, one of this build's executables. `args` excludes the
// program name, which the child gets as its first argument; `env` holds
// "NAME=value" entries and is the child's whole environment, in this order.
ProgramRun run_program(const std::string& program,
                       const std::vector<std::string>& args,
                       const std::vector<std::string>& env = {},
                       Stdout stdout_to = Stdout::kCaptured);

// What a parent sees of a program whose main returned `main_result`: POSIX
// keeps the low 8 bits, Windows all 32 as an unsigned number.
std::int64_t exit_status_seen(int main_result);

// The line ending the child's C runtime writes for "\n" on standard output.
extern const char* const kLineEnd;

// The longest argument a test passes, so that two of them and a program
// path still fit in one command line.
extern const std::size_t kLongArgument;

// The value of a variable of the test process's own environment, none when
// it is not set; and setting one, where a null `value` removes it. Values
// are UTF-8 on Windows too.
std::optional<std::string> own_env(const char* name);
void set_own_env(const char* name, const char* value);

}  // namespace testsupport

#endif  // TESTSUPPORT_PROCESS_H_
