#ifndef TESTSUPPORT_PROCESS_WIN32_H_
#define TESTSUPPORT_PROCESS_WIN32_H_

// What run_program does on Windows beyond process.h: tests write text in
// UTF-8, and children get it in UTF-16, as Windows hands every program its
// command line and environment.

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// `text`, UTF-8, in UTF-16. Throws when it is not UTF-8.
std::wstring widen(const std::string& text);

// Starts `program` with `args` and `env` as run_program does, with
// `startup` and the creation `flags` given. Throws when it cannot.
PROCESS_INFORMATION start_process(const std::string& program,
                                  const std::vector<std::string>& args,
                                  const std::vector<std::string>& env,
                                  const STARTUPINFOW& startup, DWORD flags);

// Children have no console unless a ChildConsole lives: then they share the
// test process's own console, whose output code page is the one given.
class ChildConsole {
 public:
  explicit ChildConsole(unsigned code_page);
  ~ChildConsole();
  ChildConsole(const ChildConsole&) = delete;
  ChildConsole& operator=(const ChildConsole&) = delete;

 private:
  unsigned previous_child_code_page_;
  unsigned console_code_page_;  // restored when this goes
};

}  // namespace testsupport

#endif  // TESTSUPPORT_PROCESS_WIN32_H_
