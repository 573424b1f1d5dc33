#ifndef TESTSUPPORT_HOST_COMMAND_POSIX_H_
#define TESTSUPPORT_HOST_COMMAND_POSIX_H_

// For POSIX tests that start one of this build's executables under a
// program of the machine itself, such as a tracer. Where the build's
// programs are foreign to the machine, an emulator runs them: without
// binfmt_misc, which is set up machine-wide, the system would not.

#include <string>
#include <vector>

#include "process.h"

namespace testsupport {

// The command line that runs `program`, one of this build's executables,
// with `args`: through the build's emulator when it has one.
std::vector<std::string> program_command(const std::string& program,
                                         const std::vector<std::string>& args);

// Runs `command`, whose first entry is the path of a program of the machine
// itself, as `run_program` runs one of the build's. `env` is handed over as
// it is, so an emulator further down the command may reorder it.
ProgramRun run_command(const std::vector<std::string>& command,
                       const std::vector<std::string>& env = {},
                       Stdout stdout_to = Stdout::kCaptured);

// As run_command, with the child's standard output a terminal of its own
// (a pseudo-terminal that passes each byte on as written) whose output the
// test collects. The C library writes each line to a terminal as it ends,
// and to a pipe all at once.
ProgramRun run_command_on_terminal(const std::vector<std::string>& command,
                                   const std::vector<std::string>& env = {});

}  // namespace testsupport

#endif  // TESTSUPPORT_HOST_COMMAND_POSIX_H_
