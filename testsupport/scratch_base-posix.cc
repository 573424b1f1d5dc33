#include "scratch_dir.h"

namespace testsupport {

// POSIX requires /tmp. TMPDIR is passed over: a long one would lengthen
// every path a test builds, and the programs' length limits would then
// judge the tester's machine rather than the programs.
std::filesystem::path scratch_base() {
  return "/tmp";
}

}  // namespace testsupport
