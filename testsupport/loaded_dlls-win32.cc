#include "loaded_dlls-win32.h"

#include <windows.h>

#include <cwctype>
#include <stdexcept>
#include <string_view>

#include "process-win32.h"

namespace testsupport {

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": Windows error " +
                           std::to_string(GetLastError()));
}

// The file name of the image open as `file`, in lower case; empty when
// Windows cannot say.
std::string file_name(HANDLE file) {
  wchar_t path[MAX_PATH * 2];
  const DWORD length =
      GetFinalPathNameByHandleW(file, path, MAX_PATH * 2, FILE_NAME_NORMALIZED);
  if (length == 0 || length >= MAX_PATH * 2)
    return "";
  const std::wstring_view whole(path, length);
  std::string name;
  // After the last separator, or all of it when there is none.
  for (const wchar_t c : whole.substr(whole.find_last_of(L"\\/") + 1)) {
    // DLL names are ASCII.
    name += static_cast<char>(std::towlower(c));
  }
  return name;
}

// The null device, inherited by the child as all its standard streams.
HANDLE null_device() {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  const HANDLE device = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    &inheritable, OPEN_EXISTING, 0, nullptr);
  if (device == INVALID_HANDLE_VALUE)
    fail("CreateFile NUL");
  return device;
}

}  // namespace

DllsLoaded run_noting_dlls(const std::string& program,
                           const std::vector<std::string>& args) {
  const HANDLE device = null_device();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = device;
  startup.hStdOutput = device;
  startup.hStdError = device;
  const PROCESS_INFORMATION process = start_process(
      program, args, {}, startup, DEBUG_ONLY_THIS_PROCESS | DETACHED_PROCESS);
  CloseHandle(device);
  CloseHandle(process.hThread);

  DllsLoaded run;
  for (bool running = true; running;) {
    DEBUG_EVENT event;
    if (WaitForDebugEvent(&event, INFINITE) == FALSE)
      fail("WaitForDebugEvent " + program);
    // The system's breakpoint at the start is the debugger's to pass;
    // any other exception the program's own to handle, or die of.
    DWORD continuation = DBG_CONTINUE;
    switch (event.dwDebugEventCode) {
      case CREATE_PROCESS_DEBUG_EVENT:
        CloseHandle(event.u.CreateProcessInfo.hFile);
        break;
      case LOAD_DLL_DEBUG_EVENT:
        run.names.push_back(file_name(event.u.LoadDll.hFile));
        CloseHandle(event.u.LoadDll.hFile);
        break;
      case EXCEPTION_DEBUG_EVENT:
        if (event.u.Exception.ExceptionRecord.ExceptionCode !=
            EXCEPTION_BREAKPOINT)
          continuation = DBG_EXCEPTION_NOT_HANDLED;
        break;
      case EXIT_PROCESS_DEBUG_EVENT:
        run.status = event.u.ExitProcess.dwExitCode;
        running = false;
        break;
      default:
        break;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, continuation);
  }
  CloseHandle(process.hProcess);
  return run;
}

}  // namespace testsupport
