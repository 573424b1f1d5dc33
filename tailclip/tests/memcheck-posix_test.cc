// Runs tailclip under valgrind's memcheck along each of its paths: a trim
// of both kinds, each keyword, the usage line and a failed write.

#include <string>
#include <vector>

#include "memcheck-posix.h"
#include "tailclip_runner.h"

namespace {

using namespace tailclip_test;

TEST(TailclipUnderMemcheck, ReportsNothing) {
  const std::string long_text(testsupport::kLongArgument, 'x');
  const struct {
    std::vector<std::string> args;
    Stdout stdout_to;
    int status;
  } cases[] = {
      {{"abc  ", "x"}, Stdout::kCaptured, 3},
      {{"xxx", "x"}, Stdout::kCaptured, 1},
      {{"", ""}, Stdout::kCaptured, 0},
      {{"\xE9t\xE9\xA0 ", "\xA0"}, Stdout::kCaptured, 3},
      {{"a b  ", "[:strlen:]"}, Stdout::kCaptured, 5},
      {{"a b  x", "[:space:]"}, Stdout::kCaptured, 6},
      {{long_text, long_text}, Stdout::kCaptured, 1},
      {{"abc"}, Stdout::kCaptured, -1},
      {{"abc  ", "x"}, Stdout::kClosed, -1},
  };
  for (const auto& c : cases)
    testsupport::expect_clean_run(TAILCLIP_PATH, c.args, {}, c.stdout_to,
                                  c.status);
}

}  // namespace
