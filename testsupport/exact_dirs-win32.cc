#include "exact_dirs-win32.h"

#include <windows.h>

#include <stdexcept>

#include "process-win32.h"

namespace testsupport {

ExactDirs::~ExactDirs() {
  for (auto dir = made_.rbegin(); dir != made_.rend(); ++dir)
    RemoveDirectoryW(dir->c_str());
}

std::string ExactDirs::make(const std::string& path) {
  // Forward slashes are not converted in this form, so path needs backslashes.
  std::wstring exact = L"\\\\?\\" + widen(path);
  if (CreateDirectoryW(exact.c_str(), nullptr) == FALSE)
    throw std::runtime_error("cannot create \"" + path + "\": Windows error " +
                             std::to_string(GetLastError()));
  made_.push_back(std::move(exact));
  return path;
}

}  // namespace testsupport
