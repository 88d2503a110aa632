#include <gtest/gtest.h>

#include "framework/number_text.h"

TEST(IsHexString, FollowsTheHexRule) {
  struct Case {
    const char* text;
    bool hex;
  } cases[] = {{"0x", false}, {"0x10", true}, {"0X10", false}, {"ff", true},
               {"g", false},  {"", false},    {"abc", true},   {"12", true}};
  for (const Case& c : cases) EXPECT_EQ(IsHexString(c.text), c.hex) << c.text;
  EXPECT_FALSE(IsHexString(nullptr));
}
