#include "strip_tail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::string text;
  std::string set;
  std::string result;
};

// Runs strip_tail on a copy with guard bytes after the terminator, so that a
// write past the text shows up as a changed guard.
std::string stripped(const std::string& text, const std::string& set) {
  std::vector<char> storage(text.begin(), text.end());
  storage.push_back('\0');
  const std::string guard = "GUARD";
  storage.insert(storage.end(), guard.begin(), guard.end());
  char* result =
      strip_tail(storage.data(), set_keyword(set.c_str()), set.c_str());
  EXPECT_EQ(result, storage.data());
  EXPECT_EQ(std::string(&storage[storage.size() - guard.size()], guard.size()),
            guard);
  return result;
}

TEST(StripTail, TrimsWhiteSpaceThenSetBytes) {
  const Case cases[] = {
      {"abc  ", "x", "abc"},
      {"abcxx", "x", "abc"},
      {"abXx", "x", "abX"},  // letter case matters
      {"ab x", "x", "ab "},  // uncovered white space stays
      {"ab x", "x ", "ab"},  // unless it is in the set
      {"    ", "x", ""},
      {"abc", "", "abc"},
      {"abc  ", "", "abc"},
      {"abcba", "ab", "abc"},
      {"a.b..", ".", "a.b"},
      {"ab:", "[:strlen:", "ab"},  // not a keyword: an ordinary set
      {"abc\t\n\v\f\r ", "x", "abc"},
      {"", "x", ""},
      {"", "[:strlen:]", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stripped(c.text, c.set), c.result)
        << "text \"" << c.text << "\" set \"" << c.set << "\"";
}

TEST(StripTail, SetPassNeverClearsTheFirstOfSeveralBytes) {
  const Case cases[] = {
      {"xxx", "x", "x"}, {"xx", "x", "x"},
      {"x", "x", ""},     // a lone byte is cleared
      {"x  ", "x", ""},   // also when white space made it lone
      {" x", "x ", " "},  // the stop at the second byte keeps the space
  };
  for (const Case& c : cases)
    EXPECT_EQ(stripped(c.text, c.set), c.result) << "text \"" << c.text << "\"";
}

TEST(StripTail, KeywordsAreMatchedAtTheStartOfTheSetOnly) {
  const Case cases[] = {
      {"  a  ", "[:space:]", "  a"}, {"  a  ", "[:space:]x", "  a"},
      {"a  ", "[:strlen:]", "a  "},  {"a  ", "[:strlen:]xyz", "a  "},
      {"a]:", "x[:space:]", "a"},  // later in the set it is plain bytes
      {"ab::", "[:space", "ab"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stripped(c.text, c.set), c.result) << "set \"" << c.set << "\"";
}

// The caller may decide the keyword on another text than the set, such as
// the set as the user typed it: only the keyword it gives counts.
TEST(StripTail, KeywordGivenDecidesWhateverTheSetStartsWith) {
  const struct {
    SetKeyword keyword;
    std::string set;
    std::string result;
  } cases[] = {
      {SetKeyword::kNone, "[:space:]", "  "},
      {SetKeyword::kNone, "[:strlen:]", "  a"},
      {SetKeyword::kSpaceOnly, "a", "  a"},
      {SetKeyword::kKeepAll, "a", "  a  "},
  };
  for (const auto& c : cases) {
    std::string text = "  a  ";
    EXPECT_EQ(strip_tail(text.data(), c.keyword, c.set.c_str()), c.result)
        << "set \"" << c.set << "\"";
  }
}

TEST(StripTail, HighBytesAreNeverWhiteSpaceButMatchTheSet) {
  EXPECT_EQ(stripped("ab\xA0\x85", "x"), "ab\xA0\x85");
  EXPECT_EQ(stripped("ab\xA0\x85", "[:space:]"), "ab\xA0\x85");
  EXPECT_EQ(stripped("ab\xFF\xFF", "\xFF"), "ab");
  EXPECT_EQ(stripped("ab\x80 ", "\x80"), "ab");
}

TEST(StripTail, AcceptsAnAbsentText) {
  EXPECT_EQ(strip_tail(nullptr, SetKeyword::kNone, "x"), nullptr);
}

TEST(StripTail, HandlesTextAndSetOfTheLongestArgument) {
  const std::size_t size = std::size_t{128} * 1024;
  std::string set(size, 'a');
  set.back() = 'x';
  std::string text = "b" + std::string(size - 1, 'x');
  // Every byte but the first is tested against the whole set: quadratic
  // work would take minutes here.
  EXPECT_EQ(stripped(text, set), "b");
  EXPECT_EQ(stripped(std::string(size, ' '), set), "");
}

}  // namespace
