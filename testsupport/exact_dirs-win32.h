#ifndef TESTSUPPORT_EXACT_DIRS_WIN32_H_
#define TESTSUPPORT_EXACT_DIRS_WIN32_H_

#include <string>
#include <vector>

namespace testsupport {

// Directories made by their exact names: with the trailing blanks and dots
// that Windows' path functions drop from a path's last part, or with paths
// of MAX_PATH units and more, which those functions do not take. Removed
// again, the last made first, when this goes, while the directory they
// were made in still exists (a ScratchDir made before this).
class ExactDirs {
 public:
  ExactDirs() = default;
  ~ExactDirs();
  ExactDirs(const ExactDirs&) = delete;
  ExactDirs& operator=(const ExactDirs&) = delete;

  // Makes the directory `path`, a full UTF-8 path whose parent exists, and
  // returns `path`. Throws when it cannot.
  std::string make(const std::string& path);

 private:
  std::vector<std::wstring> made_;  // in the \\?\ form
};

}  // namespace testsupport

#endif  // TESTSUPPORT_EXACT_DIRS_WIN32_H_
