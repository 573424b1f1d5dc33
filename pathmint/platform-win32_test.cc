// What pathmint does with the separators of Windows paths.

#include <string>

#include "run_pathmint.h"

namespace {

using namespace pathmint_test;

using PathmintOnWindows = PathmintRun;

TEST_F(PathmintOnWindows, SlashAndBackslashBothEndADirectory) {
  expect_name(pathmint({"TMPDIR=" + dir_ + "\\"}, {"ab"}),
              diagnostic('\\') + dir_ + "\\ab");
  expect_name(pathmint({"TMPDIR=" + dir_ + "/"}, {"ab"}),
              diagnostic('/') + dir_ + "/ab");
}

}  // namespace
