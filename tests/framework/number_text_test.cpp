/*
 * Pins down how text is recognised and parsed as a number, and how integers are printed in
 * decimal. Tables of inputs drive IsHexString and ReadNumberText. The two differ on bare digits:
 * "abc" counts as hex for IsHexString, while ReadNumberText refuses it for want of a "0x".
 */
#include "framework/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(IsHexString, FollowsTheHexRule) {
  // A prefix is skipped only in lower case and at the very start: "0X10" and "00x1" both fail on
  // their x.
  struct Case {
    const char* text;
    bool hex;
  } cases[] = {{"0x", false},   {"0x10", true},   {"0X10", false}, {"ff", true},
               {"g", false},    {"", false},      {"abc", true},   {"12", true},
               {"0x1G", false}, {"0xABcd", true}, {"0", true},     {"00x1", false}};
  for (const Case& c : cases) EXPECT_EQ(IsHexString(c.text), c.hex) << c.text;
  EXPECT_FALSE(IsHexString(nullptr));
}

TEST(IsHexString, AMultibyteCharacterCountsOnce) {
  // "0x" and one two-byte character: three characters, so the prefix is
  // skipped and the character decides.
  EXPECT_FALSE(IsHexString("0x\xC3\xA9"));
  // "0" then "x" alone is only two characters: "x" is not a digit.
  EXPECT_FALSE(IsHexString("0x"));
}

TEST(ReadNumberText, HexOnlyWithLowerCaseXAndHexDigits) {
  struct Case {
    const char* text;
    bool ok;
    uint64_t value;
  } cases[] = {
      {"0x1F", true, 31}, {"31", true, 31},
      {" 42 ", true, 42}, {"0X1F", false, 0},
      {"1F", false, 0},   {"0x1G", false, 0},
      {"", false, 0},     {"abc", false, 0},
      {"0x", false, 0},   {"4294967296", true, 4294967296ull},
      {"-1", false, 0},
  };
  for (const Case& c : cases) {
    // 777 is a sentinel: a failed read has to leave the caller's value alone, so "0X1F" must end
    // with 777, not 0.
    uint64_t value = 777;
    EXPECT_EQ(ReadNumberText(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 777u) << c.text;
  }
}

TEST(ReadNumberText, SignedFormTakesNegativeDecimals) {
  int64_t value = 0;
  EXPECT_TRUE(ReadNumberText("-5", value));
  EXPECT_EQ(value, -5);
  EXPECT_TRUE(ReadNumberText("0x10", value));
  EXPECT_EQ(value, 16);
  EXPECT_FALSE(ReadNumberText("5x", value));
}

TEST(DecimalText, NoLeadingZerosAndASignForNegatives) {
  EXPECT_STREQ(IntToDecString(-5), "-5");
  EXPECT_STREQ(IntToDecString(0), "0");
  // INT32_MIN has no positive counterpart in 32 bits, so code that negates first and prints
  // afterwards would overflow here.
  EXPECT_STREQ(IntToDecString(INT32_MIN), "-2147483648");
  EXPECT_STREQ(UIntToDecString(UINT32_MAX), "4294967295");
  EXPECT_STREQ(UIntToDecString(7), "7");
}
