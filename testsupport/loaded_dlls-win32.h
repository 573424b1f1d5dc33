#ifndef TESTSUPPORT_LOADED_DLLS_WIN32_H_
#define TESTSUPPORT_LOADED_DLLS_WIN32_H_

// Which DLLs a program loads, as Windows reports each load to a debugger:
// for tests of what a program costs to start.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct DllsLoaded {
  // The file names of the DLLs, in lower case ("kernel32.dll"), in the
  // order loaded; a DLL loaded twice is there twice.
  std::vector<std::string> names;
  std::uint32_t status = 0;
};

// Runs `program` with `args`, no environment and its standard streams on
// the null device, as a child that the test debugs, and collects the DLLs
// it loads until it exits.
DllsLoaded run_noting_dlls(const std::string& program,
                           const std::vector<std::string>& args);

}  // namespace testsupport

#endif  // TESTSUPPORT_LOADED_DLLS_WIN32_H_
