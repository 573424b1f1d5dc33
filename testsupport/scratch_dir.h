#ifndef TESTSUPPORT_SCRATCH_DIR_H_
#define TESTSUPPORT_SCRATCH_DIR_H_

#include <filesystem>
#include <string>

namespace testsupport {

// The folder scratch directories are made in: short, and the same whatever
// the tester's TMPDIR, so that paths the tests build stay within the
// programs' limits on any machine. One implementation per platform.
std::filesystem::path scratch_base();

// A new, empty directory in `scratch_base()`, removed with all it holds
// when the object goes. Paths it gives have no trailing separator; they
// and the names it takes are UTF-8.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  // Creates a directory, or an empty plain file, at `name` below this one
  // and returns its whole path.
  std::string make_dir(const std::string& name) const;
  std::string make_file(const std::string& name) const;

 private:
  std::string path_;
};

// Makes `path` (UTF-8) the test process's working directory, which the
// children it starts meanwhile inherit, and the previous one again when it
// goes.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path);
  ~WorkingDirectory();
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace testsupport

#endif  // TESTSUPPORT_SCRATCH_DIR_H_
