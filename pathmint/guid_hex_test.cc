/*
 * Checks the digit filter on fixed texts, then guid_hex on real GUIDs, whose values can be tested
 * only for form and for not repeating.
 */
#include "guid_hex.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(CopyGuidDigits, DropsBracesAndHyphensAndLowersLetters) {
  char out[40];
  copy_guid_digits("{A1B2C3D4-E5F6-A7B8-C9D0-E1F2A3B4C5D6}", out, sizeof out);
  EXPECT_STREQ(out, "a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6");
}

TEST(CopyGuidDigits, StopsAtTheClosingBraceOrAFullBuffer) {
  char out[40];
  copy_guid_digits("{AB}CD", out, sizeof out);
  EXPECT_STREQ(out, "ab");
  // Filled with non-zero bytes so that the terminator must come from the call: four digits and it
  // take all 5 bytes.
  char small[5] = {'G', 'G', 'G', 'G', 'G'};
  copy_guid_digits("{A1B2C3D4-E5F6}", small, sizeof small);
  EXPECT_STREQ(small, "a1b2");
}

// 32 lower-case hexadecimal digits with the version-4 and RFC variant bits.
void expect_guid_digits(const std::string& hex) {
  ASSERT_EQ(hex.size(), 32U) << hex;
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos)
      << hex;
  EXPECT_EQ(hex[12], '4') << hex;
  // The variant sets the top two bits of this digit to 10, leaving 8, 9, a or b.
  EXPECT_NE(std::string("89ab").find(hex[16]), std::string::npos) << hex;
}

TEST(GuidHex, GivesFreshDigitsEveryCall) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    OwnedText hex = guid_hex();
    ASSERT_NE(hex, nullptr);
    expect_guid_digits(hex.get());
    seen.insert(hex.get());
  }
  EXPECT_EQ(seen.size(), 1000U);
}

}  // namespace
