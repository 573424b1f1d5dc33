#include "scratch_dir.h"

namespace testsupport {

// Windows takes its temporary folder from TMP, TEMP or the user's profile,
// never from TMPDIR; under Wine that folder lies in the build tree's own
// prefix.
std::filesystem::path scratch_base() {
  return std::filesystem::temp_directory_path();
}

}  // namespace testsupport
