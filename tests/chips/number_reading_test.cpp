/*
 * Checks two readers of number texts, one for int and one for unsigned 64 bits, which both give 0
 * for null, empty or too large decimal text.
 */
#include "number_reading.h"

#include <gtest/gtest.h>

TEST(ParseItemData, HexOnlyAfterLowerCaseXWithHexDigits) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"3", 3},   {"0x10", 16},       {"0X10", 0},  {"0x", 0},         {"0xZZ", 0},
               {"", 0},    {"14", 14},         {"0x0e", 14}, {"12abc", 12},     {" 7", 7},
               {"-2", -2}, {"0xFFFFFFFF", -1}, {"abc", 0},   {"99999999999", 0}};
  // Reading stops at the first unfit character: "12abc" gives 12, and "0X10" only its leading 0.
  for (const Case& c : cases) EXPECT_EQ(ParseItemDataText(c.text), c.value) << c.text;
  EXPECT_EQ(ParseItemDataText(nullptr), 0);
  ORMEL::CQRINOrmelComboBox::Item item;
  EXPECT_EQ(ParseItemData(item), 0);
  item.data = "0x1F";
  EXPECT_EQ(ParseItemData(item), 31);
}

TEST(ToUInt64, ReadsTheFull64BitsAndNothingElse) {
  EXPECT_EQ(ToUInt64("24000000"), 24000000u);
  // This is 2^32 + 16, which a 32-bit reading would cut to 16.
  EXPECT_EQ(ToUInt64("4294967312"), 4294967312ull);
  EXPECT_EQ(ToUInt64("18446744073709551615"), 18446744073709551615ull);
  EXPECT_EQ(ToUInt64("18446744073709551616"), 0u);
  EXPECT_EQ(ToUInt64(""), 0u);
  EXPECT_EQ(ToUInt64("-1"), 0u);
  EXPECT_EQ(ToUInt64("  12Hz"), 12u);
  EXPECT_EQ(ToUInt64(nullptr), 0u);
}
