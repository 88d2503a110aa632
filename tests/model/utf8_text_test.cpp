#include "text/utf8_text.h"

#include <gtest/gtest.h>

using namespace PelkModelText;

TEST(Utf8Copy, KeepsValidTextAndMarksEachBrokenSequence) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "plain"},
      {"\xE3\x83\x81\xE3\x83\xA3", "\xE3\x83\x81\xE3\x83\xA3"},  // two CJK characters
      {"a\x80z", "a?z"},                                         // stray continuation byte
      {"a\xE3\x83z", "a?z"},                                     // truncated sequence
      {"\xC0\xAF", "??"},                                        // overlong form
      {"\xED\xA0\x80", "???"},                                   // surrogate
      {"\xF4\x90\x80\x80", "????"},                              // beyond U+10FFFF
      {"end\xE3", "end?"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidUtf8Copy(c.in), c.out) << c.in;
}
