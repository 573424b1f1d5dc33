#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "process.h"

namespace testsupport {

// The C runtime's text mode turns each "\n" written into "\r\n".
const char* const kLineEnd = "\r\n";
// A whole command line holds at most 32767 characters: two of these, the
// program's path, quotes and blanks fit.
const std::size_t kLongArgument = 16000;

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": Windows error " +
                           std::to_string(GetLastError()));
}

// Quotes `arg` so that the C runtime's parsing of the command line gives it
// back unchanged: backslashes count only before a double quote, where each
// is doubled and the quote escaped.
void append_quoted(std::string& line, const std::string& arg) {
  line += '"';
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"')
      backslashes = backslashes * 2 + 1;
    line.append(backslashes, '\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, '\\');
  line += '"';
}

// "NAME=value" entries, each terminated, and one more terminator.
std::string environment_block(const std::vector<std::string>& env) {
  std::string block;
  for (const std::string& entry : env) {
    block += entry;
    block += '\0';
  }
  block += '\0';
  if (env.empty())
    block += '\0';
  return block;
}

struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
};

// A pipe whose write end the child inherits.
Pipe child_output_pipe() {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  Pipe pipe;
  if (CreatePipe(&pipe.read, &pipe.write, &inheritable, 0) == 0)
    fail("CreatePipe");
  SetHandleInformation(pipe.read, HANDLE_FLAG_INHERIT, 0);
  return pipe;
}

std::string read_all(HANDLE handle) {
  std::string text;
  char buffer[65536];
  DWORD n;
  while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr) != 0 && n > 0)
    text.append(buffer, n);
  CloseHandle(handle);
  return text;
}

}  // namespace

ProgramRun run_program(const std::string& program,
                       const std::vector<std::string>& args,
                       const std::vector<std::string>& env, Stdout stdout_to) {
  // The program name is parsed without escapes; quoting it is enough.
  std::string command_line = '"' + program + '"';
  for (const std::string& arg : args) {
    command_line += ' ';
    append_quoted(command_line, arg);
  }
  std::string block = environment_block(env);

  Pipe out;
  if (stdout_to != Stdout::kClosed)
    out = child_output_pipe();
  if (stdout_to == Stdout::kWriteFails) {
    CloseHandle(out.read);
    out.read = nullptr;
  }
  Pipe err = child_output_pipe();

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = out.write;
  startup.hStdError = err.write;
  PROCESS_INFORMATION process{};
  if (CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr,
                     TRUE, 0, block.data(), nullptr, &startup, &process) == 0)
    fail("CreateProcess " + program);
  if (out.write != nullptr)
    CloseHandle(out.write);
  CloseHandle(err.write);
  CloseHandle(process.hThread);

  ProgramRun run;
  std::thread err_reader([&] { run.err = read_all(err.read); });
  if (out.read != nullptr)
    run.out = read_all(out.read);
  err_reader.join();

  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  run.status = code;
  return run;
}

std::int64_t exit_status_seen(int main_result) {
  return static_cast<std::uint32_t>(main_result);
}

void set_own_env(const char* name, const char* value) {
  // An empty value removes a variable here, so "set but empty" cannot be
  // had in the test's own environment.
  if (_putenv_s(name, value != nullptr ? value : "") != 0)
    fail(name);
}

}  // namespace testsupport
