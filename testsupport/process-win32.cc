#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "process-win32.h"

#include "process.h"

namespace testsupport {

// The C runtime's text mode turns each "\n" written into "\r\n".
const char* const kLineEnd = "\r\n";
// A command line holds at most 32767 UTF-16 units, its terminator
// included: Windows refuses a longer one, and Wine cuts it short. Two of
// these, each quoted after a blank, fill it to its last unit after the
// quoted file name of a program named as "pathmint.exe" and "tailclip.exe"
// are, in 12 characters (command_line below).
const std::size_t kLongArgument = (32766 - (2 + 12) - 2 * 3) / 2;

namespace {

// The output code page of the console children share; 0 while they get
// none.
unsigned child_code_page = 0;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": Windows error " +
                           std::to_string(GetLastError()));
}

// Quotes `arg` so that the C runtime's parsing of the command line gives it
// back unchanged: backslashes count only before a double quote, where each
// is doubled and the quote escaped.
void append_quoted(std::wstring& line, const std::wstring& arg) {
  line += L'"';
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"')
      backslashes = backslashes * 2 + 1;
    line.append(backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

// `program` and `args` as a command line that the C runtime splits into
// them again. The program goes by its file name alone, as cmd passes the
// name typed, so that the line's length does not depend on the folder.
std::wstring command_line(const std::string& program,
                          const std::vector<std::string>& args) {
  const std::size_t folder_end = program.find_last_of("\\/");
  const std::string name = folder_end == std::string::npos
                               ? program
                               : program.substr(folder_end + 1);
  // The program name is parsed without escapes; quoting it is enough.
  std::wstring line = L'"' + widen(name) + L'"';
  for (const std::string& arg : args) {
    line += L' ';
    append_quoted(line, widen(arg));
  }
  return line;
}

// "NAME=value" entries, each terminated, and one more terminator.
std::wstring environment_block(const std::vector<std::string>& env) {
  std::wstring block;
  for (const std::string& entry : env) {
    block += widen(entry);
    block += L'\0';
  }
  block += L'\0';
  if (env.empty())
    block += L'\0';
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
  if (CreatePipe(&pipe.read, &pipe.write, &inheritable, 0) == FALSE)
    fail("CreatePipe");
  SetHandleInformation(pipe.read, HANDLE_FLAG_INHERIT, 0);
  return pipe;
}

std::string read_all(HANDLE handle) {
  std::string text;
  char buffer[65536];
  DWORD n;
  while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr) != FALSE && n > 0)
    text.append(buffer, n);
  CloseHandle(handle);
  return text;
}

}  // namespace

std::wstring widen(const std::string& text) {
  if (text.empty())
    return {};
  const int size = static_cast<int>(text.size());
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS,
                                        text.data(), size, nullptr, 0);
  if (units == 0)
    fail("not UTF-8: \"" + text + "\"");
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size,
                      wide.data(), units);
  return wide;
}

PROCESS_INFORMATION start_process(const std::string& program,
                                  const std::vector<std::string>& args,
                                  const std::vector<std::string>& env,
                                  const STARTUPINFOW& startup, DWORD flags) {
  const std::wstring wide_program = widen(program);
  std::wstring line = command_line(program, args);
  std::wstring block = environment_block(env);
  STARTUPINFOW startup_copy = startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(wide_program.c_str(), line.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT | flags, block.data(), nullptr,
                     &startup_copy, &process) == FALSE)
    fail("CreateProcess " + program);
  return process;
}

ProgramRun run_program(const std::string& program,
                       const std::vector<std::string>& args,
                       const std::vector<std::string>& env, Stdout stdout_to) {
  Pipe out;
  if (stdout_to != Stdout::kClosed)
    out = child_output_pipe();
  if (stdout_to == Stdout::kWriteFails) {
    CloseHandle(out.read);
    out.read = nullptr;
  }
  Pipe err = child_output_pipe();

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = out.write;
  startup.hStdError = err.write;
  const DWORD console = child_code_page != 0 ? 0 : DETACHED_PROCESS;
  const PROCESS_INFORMATION process =
      start_process(program, args, env, startup, console);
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

std::optional<std::string> own_env(const char* name) {
  const std::wstring wide_name = widen(name);
  std::wstring value(GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0),
                     L'\0');
  if (value.empty())
    return std::nullopt;
  value.resize(GetEnvironmentVariableW(wide_name.c_str(), value.data(),
                                       static_cast<DWORD>(value.size())));
  if (value.empty())
    return "";
  const int size = static_cast<int>(value.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, value.data(), size,
                          nullptr, 0, nullptr, nullptr);
  if (bytes == 0)
    fail(std::string("not UTF-16: ") + name);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, value.data(), size,
                      text.data(), bytes, nullptr, nullptr);
  return text;
}

void set_own_env(const char* name, const char* value) {
  const std::wstring wide_value = value != nullptr ? widen(value) : L"";
  if (SetEnvironmentVariableW(widen(name).c_str(), value != nullptr
                                                       ? wide_value.c_str()
                                                       : nullptr) == FALSE)
    fail(name);
}

// A process started without a real console (as under Wine, from a
// terminal-less shell) cannot set a code page, and cannot make a console
// until it lets go of the stand-in it has. Making one sets the standard
// handles to it; the test's own output keeps going where it went.
ChildConsole::ChildConsole(unsigned code_page)
    : previous_child_code_page_(child_code_page),
      console_code_page_(GetConsoleOutputCP()) {
  if (SetConsoleOutputCP(code_page) == FALSE) {
    const HANDLE handles[] = {GetStdHandle(STD_INPUT_HANDLE),
                              GetStdHandle(STD_OUTPUT_HANDLE),
                              GetStdHandle(STD_ERROR_HANDLE)};
    FreeConsole();
    if (AllocConsole() == FALSE)
      fail("AllocConsole");
    SetStdHandle(STD_INPUT_HANDLE, handles[0]);
    SetStdHandle(STD_OUTPUT_HANDLE, handles[1]);
    SetStdHandle(STD_ERROR_HANDLE, handles[2]);
    console_code_page_ = GetConsoleOutputCP();
    if (SetConsoleOutputCP(code_page) == FALSE)
      fail("SetConsoleOutputCP " + std::to_string(code_page));
  }
  child_code_page = code_page;
}

ChildConsole::~ChildConsole() {
  SetConsoleOutputCP(console_code_page_);
  child_code_page = previous_child_code_page_;
}

}  // namespace testsupport
