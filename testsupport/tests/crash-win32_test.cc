// A crash under Wine ends the program at once, with the exception's code
// as its exit status, since the tests' prefix starts no debugger, which
// would wait for a user (testlaunchers/wine-start). Shown on a probe that
// crashes each way. Where a debugger came back, the probe would not end:
// the case then fails after kWait, and ends what the probe started, which
// would otherwise hold the test's output open until CTest's timeout.

#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include "process-win32.h"

namespace {

// Far longer than a start of the probe takes on a busy machine.
constexpr DWORD kWait = 30000;

// Ends every process that the process `parent` started.
void end_children(DWORD parent) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE)
    return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more != FALSE;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID != parent)
      continue;
    if (const HANDLE child =
            OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID)) {
      TerminateProcess(child, 1);
      CloseHandle(child);
    }
  }
  CloseHandle(snapshot);
}

TEST(Crash, EndsTheProgramAtOnceWithTheExceptionsCode) {
  const struct {
    const char* how;
    DWORD code;
  } cases[] = {
      {"illegal-instruction",
       static_cast<DWORD>(EXCEPTION_ILLEGAL_INSTRUCTION)},
      {"access-violation", static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const PROCESS_INFORMATION probe = testsupport::start_process(
        CRASHES_PATH, {c.how}, {}, startup, DETACHED_PROCESS);
    CloseHandle(probe.hThread);
    const DWORD waited = WaitForSingleObject(probe.hProcess, kWait);
    if (waited != WAIT_OBJECT_0) {
      end_children(probe.dwProcessId);
      TerminateProcess(probe.hProcess, 1);
    }
    DWORD status = 0;
    GetExitCodeProcess(probe.hProcess, &status);
    CloseHandle(probe.hProcess);
    EXPECT_EQ(waited, WAIT_OBJECT_0)
        << "still running after " << kWait << " ms: a debugger waits";
    EXPECT_EQ(status, c.code);
  }
}

}  // namespace
