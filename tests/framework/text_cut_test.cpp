#include "framework/text_cut.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::string kA = "\xC3\xA9";              // two bytes
const std::string kHiragana = "\xE3\x81\x82";   // three bytes
const std::string kEmoji = "\xF0\x9F\x98\x80";  // four bytes

TEST(TextCut, NeverEndsInsideAMultibyteCharacter) {
  struct Case {
    std::string text;
    size_t limit;
    size_t length;
  } cases[] = {
      {"", 5, 0},
      {"abc", 3, 3},
      {"abcd", 3, 3},
      {"ab" + kA, 4, 4},                  // fits whole
      {"ab" + kA, 3, 2},                  // would keep the first byte of the pair
      {"abc" + kA, 3, 3},                 // cut right before the character
      {"a" + kHiragana + "z", 2, 1},      // one of three bytes
      {"a" + kHiragana + "z", 3, 1},      // two of three bytes
      {"a" + kHiragana + "z", 4, 4},      // the whole character
      {"a" + kEmoji, 4, 1},               // three of four bytes
      {"ab" + kEmoji, 4, 2},              // two of four bytes
      {kA, 1, 0},                         // nothing fits
      {"ab\x80\x80\x80\x80\x80z", 6, 6},  // no character: cut at the limit
      {"a\xF0\x80\x80\x80\x80z", 5, 5},   // a lead byte too far back to own the limit's byte
      {std::string(254, 'x') + "y", 254, 254},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutLength(c.text.c_str(), c.limit), c.length) << c.text << " @" << c.limit;
  EXPECT_EQ(CutLength(nullptr, 4), 0u);
}

TEST(TextCut, CopyWritesTheCutTextAndATerminatorOnly) {
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  CopyCutText(buffer, ("abc" + kHiragana).c_str(), 5);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[4], '#');
  CopyCutText(buffer, nullptr, 5);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
