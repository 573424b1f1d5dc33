/*
 * Runs probe_dir and compose_path against real directories and files in a scratch directory that
 * each test gets anew. The unique part of a name differs on every call, so composed() checks its
 * 32 digits and cuts them off, leaving a directory and prefix that can be compared exactly. Tests
 * of the fallback set variables themselves, relying on SetUp having removed the rest. Paths on
 * both sides of the length limit come from dir_of_length().
 */
#include "compose_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform.h"
#include "process.h"
#include "scratch_dir.h"

namespace {

using testsupport::own_env;
using testsupport::ScratchDir;
using testsupport::set_own_env;

const std::string kSep(1, path_separator());

bool is_hex_digits(const std::string& text, std::size_t count) {
  return text.size() == count &&
         text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Each test starts with none of the directory variables set, and the
// tester's own values come back afterwards.
class ComposePath : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* variable : DIRECTORY_VARIABLES) {
      // The value is copied before the variable is removed; an empty optional records one that was
      // not set, so that TearDown removes it again instead of setting it to empty text.
      saved_.emplace_back(variable, own_env(variable));
      set_own_env(variable, nullptr);
    }
  }
  void TearDown() override {
    for (const auto& [variable, value] : saved_)
      set_own_env(variable, value ? value->c_str() : nullptr);
  }

  // A real directory whose path is exactly `length` bytes long, in parts
  // of at most 8 letters: on Windows each is its own short (8.3) name, so
  // no shorter name reaches the directory.
  std::string dir_of_length(std::size_t length) const {
    std::string path = scratch_.path();
    EXPECT_GE(length, path.size() + 2) << "no room for a part";
    // Each round adds a separator and at least one letter, hence the 2.
    while (path.size() + 2 <= length) {
      const std::size_t room = length - path.size() - 1;
      // Never leave room for a separator alone, which no part could fill.
      std::size_t letters = std::min<std::size_t>(room, 8);
      // With 9 bytes of room, 8 letters would leave 1 byte, enough only for a separator; taking 7
      // leaves 2, which the next round fills with a separator and one letter.
      if (room - letters == 1)
        --letters;
      path += kSep + std::string(letters, 'd');
    }
    EXPECT_EQ(path.size(), length);
    scratch_.make_dir(path.substr(scratch_.path().size() + 1));
    return path;
  }

  // The name for `dir` and `prefix`, checked to end in 32 GUID digits,
  // without them.
  static std::string composed(const char* dir, const char* prefix) {
    OwnedText name = compose_path(dir, prefix);
    EXPECT_NE(name, nullptr);
    const std::string text = name.get();
    EXPECT_LT(text.size(), NAME_CAPACITY);
    EXPECT_GE(text.size(), 32U);
    EXPECT_TRUE(is_hex_digits(text.substr(text.size() - 32), 32)) << text;
    return text.substr(0, text.size() - 32);
  }

  ScratchDir scratch_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(ComposePath, ProbeDirAcceptsOnlyExistingDirectories) {
  const std::string dir = scratch_.path();
  const std::string file = scratch_.make_file("plain");
  const std::string missing = dir + kSep + "missing";
  const struct {
    std::string path;
    int result;
    std::string after;
  } cases[] = {
      {"", 1, ""},
      {dir, 0, dir + kSep},
      {dir + kSep, 0, dir + kSep},  // no second separator
      {missing, -1, missing + kSep},
      {file, -1, file + kSep},
  };
  for (const auto& c : cases) {
    // string::copy writes no terminator, so the zero-filled buffer supplies it.
    char name[NAME_CAPACITY] = {};
    c.path.copy(name, c.path.size());
    EXPECT_EQ(probe_dir(name), c.result) << c.path;
    EXPECT_EQ(std::string(name), c.after);
  }
}

TEST_F(ComposePath, AcceptedDirectoryThenAtMostFourPrefixBytes) {
  const std::string dir = scratch_.path();
  EXPECT_EQ(composed(dir.c_str(), "ab"), dir + kSep + "ab");
  EXPECT_EQ(composed(dir.c_str(), "abcdef"), dir + kSep + "abcd");
  EXPECT_EQ(composed(dir.c_str(), ""), dir + kSep);
  // The default prefix belongs to names without a directory only.
  EXPECT_EQ(composed(dir.c_str(), nullptr), dir + kSep);
}

TEST_F(ComposePath, WithoutDirectoryAnAbsentPrefixBecomesTemp) {
  EXPECT_EQ(composed(nullptr, nullptr), "temp");
  EXPECT_EQ(composed("", nullptr), "temp");
  EXPECT_EQ(composed(nullptr, ""), "");
  EXPECT_EQ(composed(nullptr, "xyz"), "xyz");
}

TEST_F(ComposePath, FallsBackToTheFirstVariableThatIsSet) {
  const std::string missing = scratch_.path() + kSep + "missing";
  const std::string other = scratch_.make_dir("other");
  // TEMP is the last variable consulted, so reaching it shows that the three unset ones before it
  // are skipped.
  set_own_env("TEMP", other.c_str());
  EXPECT_EQ(composed(missing.c_str(), "ab"), other + kSep + "ab");
}

TEST_F(ComposePath, EmptyFirstVariableLeavesNoSecondChoice) {
  const std::string missing = scratch_.path() + kSep + "missing";
  set_own_env("TEMP", scratch_.path().c_str());
  // TMPDIR comes before TEMP and counts as set although empty, so the search ends there and the
  // usable directory in TEMP is not tried.
  set_own_env("TMPDIR", "");
  EXPECT_EQ(composed(missing.c_str(), "ab"), "ab");
}

TEST_F(ComposePath, PlainFileIsNoDirectory) {
  const std::string file = scratch_.make_file("plain");
  // Both choices name the same plain file, so neither yields a directory and the name is the
  // prefix alone.
  set_own_env("TMPDIR", file.c_str());
  EXPECT_EQ(composed(file.c_str(), "ab"), "ab");
}

TEST_F(ComposePath, DirectoryLongerThanTheNameAllowsIsPassedOver) {
  const std::string longest = dir_of_length(MAX_DIRECTORY_LENGTH);
  const std::string name = composed(longest.c_str(), "abcd");
  EXPECT_EQ(name, longest + kSep + "abcd");
  // The limit is 260 - 1 - 4 - 32 - 1 = 222 bytes; with the separator, prefix and digits the name
  // has 222 + 1 + 4 + 32 = 259, leaving one byte for the terminator.
  EXPECT_EQ(name.size() + 32, NAME_CAPACITY - 1);

  const std::string too_long = dir_of_length(MAX_DIRECTORY_LENGTH + 1);
  set_own_env("TMPDIR", longest.c_str());
  EXPECT_EQ(composed(too_long.c_str(), "ab"), longest + kSep + "ab");
  // At 223 bytes the directory exists but is one byte over, and now the fallback is too.
  set_own_env("TMPDIR", too_long.c_str());
  EXPECT_EQ(composed(too_long.c_str(), "ab"), "ab");
}

TEST_F(ComposePath, HugeValuesNeverOverrunTheName) {
  const std::string huge(std::size_t{64} * 1024, 'h');
  set_own_env("TMPDIR", (huge + kSep).c_str());
  EXPECT_EQ(composed((huge + kSep).c_str(), "abcdef"), "abcd");
}

}  // namespace
