#include "codepage-win32.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Case {
  unsigned code_page;
  const wchar_t* wide;
  std::string narrow;
  bool lost;
};

struct Converted {
  std::string text;
  bool lost;
};

// Converts, checks that the C runtime's heap is still sound, and frees the
// block. With the heap checks of the test run on, a write past the block's
// end damages its tail, which _heapchk finds.
Converted convert(unsigned code_page, const wchar_t* wide,
                  Unspellable unspellable, std::size_t max_bytes = SIZE_MAX) {
  bool lost = false;
  const std::unique_ptr<char, decltype(&std::free)> text(
      to_code_page(code_page, wide, unspellable, max_bytes, &lost), &std::free);
  EXPECT_NE(text, nullptr);
  if (text == nullptr)
    return {"", lost};
  EXPECT_EQ(_heapchk(), _HEAPOK)
      << "code page " << code_page << ", " << max_bytes << " bytes";
  return {text.get(), lost};
}

// Checks `c` converted with each unspellable character marked by "?".
void expect_marked(const Case& c) {
  const Converted converted =
      convert(c.code_page, c.wide, Unspellable::kQuestionMark);
  EXPECT_EQ(converted.text, c.narrow) << "code page " << c.code_page;
  EXPECT_EQ(converted.lost, c.lost) << "code page " << c.code_page;
}

TEST(ToCodePage, SpellsWhatTheCodePageHolds) {
  const Case cases[] = {
      {850, L"J\u00fcrgen", "J\x81rgen", false},
      {1252, L"J\u00fcrgen", "J\xFCrgen", false},
      {65001, L"J\u00fcrgen", "J\xC3\xBCrgen", false},
      {1251, L"\u042e\u0440\u0438\u0439", "\xDE\xF0\xE8\xE9", false},
      {866, L"\u042e\u0440\u0438\u0439", "\x9E\xE0\xA8\xA9", false},
      {932, L"\u65e5\u672c\u8a9e", "\x93\xFA\x96\x7B\x8C\xEA", false},
      // A trail byte of a double-byte character can be a backslash.
      {932, L"\u30bd", "\x83\x5C", false},
      // A surrogate pair is one character.
      {65001, L"\U0001F600", "\xF0\x9F\x98\x80", false},
      // More bytes than UTF-16 units: three for one, four for one or two.
      {65001, L"\u20ac", "\xE2\x82\xAC", false},
      {65001, L"\u65e5\u672c\u8a9e", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
       false},
      {65001, L"\U0001F600\u65e5\u672c",
       "\xF0\x9F\x98\x80\xE6\x97\xA5\xE6\x9C\xAC", false},
      // A question mark of the text is no lost character.
      {1252, L"what?", "what?", false},
      {850, L"", "", false},
  };
  for (const Case& c : cases)
    expect_marked(c);
}

// A high surrogate (D800 to DBFF) and a low one (DC00 to DFFF) make one
// character, at either end of either range; a unit just outside a range
// pairs with nothing. In 850 neither kind is spelt, so each character is
// one mark.
TEST(ToCodePage, SurrogatePairsToTheEdgesOfTheRangesAreOneCharacter) {
  const Case cases[] = {
      {65001, L"\U00010000", "\xF0\x90\x80\x80", false},  // D800 DC00
      {65001, L"\U000103FF", "\xF0\x90\x8F\xBF", false},  // D800 DFFF
      {65001, L"\U0010FC00", "\xF4\x8F\xB0\x80", false},  // DBFF DC00
      {65001, L"\U0010FFFD", "\xF4\x8F\xBF\xBD", false},  // DBFF DFFD
      {65001, L"\U0010FFFF", "\xF4\x8F\xBF\xBF", false},  // DBFF DFFF
      {65001, L"\xD7FF\xDC00", "\xED\x9F\xBF?", true},
      {65001, L"\xDBFF\xE000", "?\xEE\x80\x80", true},
      {65001, L"\xD800\xDBFF", "??", true},
      {65001, L"\xDC00\xDFFF", "??", true},
      {850, L"\U00010000", "?", true},
      {850, L"\U000103FF", "?", true},
      {850, L"\U0010FC00", "?", true},
      {850, L"\U0010FFFD", "?", true},
      {850, L"\U0010FFFF", "?", true},
      {850, L"\xD7FF\xDC00", "??", true},
      {850, L"\xDBFF\xE000", "??", true},
  };
  for (const Case& c : cases)
    expect_marked(c);
}

// Each of these has a best-fit look-alike or a default character in its code
// page, which must never stand in for it.
TEST(ToCodePage, NeverSpellsACharacterByALookAlike) {
  const Case cases[] = {
      {1252, L"\u0141ukasz", "?ukasz", true},  // not "Lukasz"
      {932, L"J\u00fcrgen", "J?rgen", true},   // not "Jurgen"
      {1252, L"a\uff02b", "a?b", true},        // not a real quote
      {850, L"\u042e\u0440\u0438\u0439", "????", true},
      {1252, L"\U0001F600", "?", true},   // one character, one mark
      {65001, L"a\xD800z", "a?z", true},  // an unpaired surrogate
      {65001, L"a\xDC00", "a?", true},
  };
  for (const Case& c : cases) {
    expect_marked(c);
    std::string kept = c.narrow;
    std::erase(kept, '?');
    const Converted left_out =
        convert(c.code_page, c.wide, Unspellable::kLeftOut);
    EXPECT_EQ(left_out.text, kept) << "code page " << c.code_page;
    EXPECT_TRUE(left_out.lost) << "code page " << c.code_page;
  }
}

TEST(ToCodePage, CutsOnlyBetweenWholeCharacters) {
  const struct {
    unsigned code_page;
    const wchar_t* wide;
    Unspellable unspellable;
    std::size_t max_bytes;
    std::string narrow;
  } cases[] = {
      {850, L"abcdef", Unspellable::kLeftOut, 4, "abcd"},
      {65001, L"\u65e5\u672c\u8a9e", Unspellable::kLeftOut, 4, "\xE6\x97\xA5"},
      {65001, L"ab\u65e5", Unspellable::kLeftOut, 4, "ab"},
      // Nothing after the cut gets in, not even a character that would fit.
      {65001, L"\u65e5\u672ca", Unspellable::kLeftOut, 4, "\xE6\x97\xA5"},
      {65001, L"\u65e5\u672ca", Unspellable::kQuestionMark, 4, "\xE6\x97\xA5"},
      {932, L"a\u65e5\u672cb", Unspellable::kLeftOut, 4, "a\x93\xFA"},
      {65001, L"\U0001F600", Unspellable::kLeftOut, 3, ""},
      {932, L"a\u65e5\u672c", Unspellable::kLeftOut, 4, "a\x93\xFA"},
      {932, L"\u65e5\u672c\u8a9e", Unspellable::kLeftOut, 4,
       "\x93\xFA\x96\x7B"},
      // What is left out takes no room; a mark takes one byte.
      {850, L"\u042e\u042eabcde", Unspellable::kLeftOut, 4, "abcd"},
      {850, L"\u042e\u042eabcde", Unspellable::kQuestionMark, 4, "??ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(convert(c.code_page, c.wide, c.unspellable, c.max_bytes).text,
              c.narrow)
        << "code page " << c.code_page << ", " << c.max_bytes << " bytes";
  }
}

// The longest argument, 32767 UTF-16 units, in two, three and four bytes a
// character.
TEST(ToCodePage, HandlesTheLongestArgument) {
  const struct {
    std::wstring character;
    std::string narrow;
  } cases[] = {
      {L"\u00fc", "\xC3\xBC"},
      {L"\u65e5", "\xE6\x97\xA5"},
      {L"\U0001F600", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    const std::size_t count = 32767 / c.character.size();
    std::wstring wide;
    std::string narrow;
    for (std::size_t i = 0; i < count; ++i) {
      wide += c.character;
      narrow += c.narrow;
    }
    const Converted converted =
        convert(65001, wide.c_str(), Unspellable::kQuestionMark);
    // Too long to show when they differ.
    const std::string each = std::to_string(c.narrow.size()) + " bytes each";
    EXPECT_EQ(converted.text.size(), narrow.size()) << each;
    EXPECT_TRUE(converted.text == narrow) << each;
    EXPECT_FALSE(converted.lost);
  }
}

TEST(FromCodePage, ReadsBackWhatToCodePageWrote) {
  const Case cases[] = {
      {932, L"C:\\\u30bd\\", "C:\\\x83\x5C\\", false},
      {850, L"C:\\J\u00fcrgen", "C:\\J\x81rgen", false},
      {65001, L"\U0001F600", "\xF0\x9F\x98\x80", false},
      {1252, L"", "", false},
  };
  for (const Case& c : cases) {
    wchar_t wide[16];
    ASSERT_TRUE(from_code_page(c.code_page, c.narrow.c_str(), wide, 16));
    EXPECT_EQ(std::wstring(wide), c.wide) << "code page " << c.code_page;
  }
}

TEST(FromCodePage, RefusesABufferTooSmall) {
  wchar_t wide[4];
  EXPECT_FALSE(from_code_page(850, "abcd", wide, 4));
  // What a refused conversion leaves in `wide` is not text to read.
  ASSERT_TRUE(from_code_page(850, "abc", wide, 4));
  EXPECT_EQ(std::wstring(wide), L"abc");
}

}  // namespace
