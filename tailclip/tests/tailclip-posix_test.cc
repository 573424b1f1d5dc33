// What tailclip does with bytes on POSIX: they pass through as they are.

#include "tailclip_runner.h"

namespace {

using namespace tailclip_test;

TEST(TailclipOnPosix, BytesFrom0x80UpPassThroughAndCountOneEach) {
  const Case cases[] = {
      {{"\xE9t\xE9\xA0", "x"}, "\xE9t\xE9\xA0 no-trim len= 4", 4},
      // UTF-8 is bytes too: the set is "\xC3" and "\xA9", and the second
      // byte of the text stays.
      {{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}, "\xC3 trimmed len= 1", 1},
  };
  expect_runs(cases);
}

}  // namespace
