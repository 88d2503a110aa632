/*
 * Pins down how numbers and UTF-8 are read from model text. The NumberText functions are lenient:
 * they accept hex and use the leading digits of a decimal text. The WholeText functions accept
 * exactly what Boost's property tree converts, so they can stand in for its typed getters.
 * ValidUtf8Copy replaces malformed bytes with question marks.
 */
#include "text/number_rule.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include "text/utf8_text.h"

using namespace PelkModelText;

// Decimal reading keeps the digits before the first foreign character, so "1M" is 1, but one bad
// digit spoils a hex text: "0x1G" is 0, not 1. Values too large stop at 0xFFFFFFFF, and "-1" wraps
// to that same number.
TEST(NumberTextRule, ReadsHexOnlyAfterLowerCaseXAndDecimalFromLeadingDigits) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {{"0x10", 16},
               {"0X10", 0},
               {"16", 16},
               {"0x", 0},
               {"1M", 1},
               {"12abc", 12},
               {"abc", 0},
               {"", 0},
               {"0x0", 0},
               {"0x100000", 1048576},
               {"0xFFFFFFFF", 0xFFFFFFFFu},
               {"0x1G", 0},
               {" 7", 7},
               {"-1", 0xFFFFFFFFu},
               {"99999999999", 0xFFFFFFFFu},
               {"0x123456789", 0xFFFFFFFFu}};
  for (const Case& c : cases) EXPECT_EQ(NumberTextToUInt32(c.text), c.value) << c.text;
}

// Failure means out of range, not unreadable: "none" succeeds with 0. "0x80000000" is 2147483648,
// one above INT32_MAX, and is refused instead of wrapping to a negative number.
TEST(NumberTextRule, SignedReadingRefusesNumbersBeyondThirtyTwoBits) {
  int32_t value = 99;
  ASSERT_TRUE(NumberTextToInt32("-5", value));
  EXPECT_EQ(value, -5);
  ASSERT_TRUE(NumberTextToInt32("0x7fffffff", value));
  EXPECT_EQ(value, INT32_MAX);
  ASSERT_TRUE(NumberTextToInt32("-2147483648", value));
  EXPECT_EQ(value, INT32_MIN);
  ASSERT_TRUE(NumberTextToInt32("none", value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(NumberTextToInt32("0x80000000", value));
  EXPECT_FALSE(NumberTextToInt32("2147483648", value));
}

// A truncated sequence whose bytes were valid so far becomes a single mark, so E3 83 before "z"
// gives one. In forms that can never be valid each byte is marked: two for the overlong C0 AF,
// three for the surrogate.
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

// The whole-text readers answer exactly what the property tree's own
// conversion (a stream) answers, for every kind of text.
TEST(WholeText, ReadsAsThePropertyTreeDoes) {
  const char* const texts[] = {
      "0",
      "7",
      "+7",
      "-7",
      " 42",
      "42 ",
      "\t42\n",
      "0042",
      "-0",
      "",
      " ",
      "+",
      "-",
      "+-1",
      "1 2",
      "12abc",
      "abc",
      "0x10",
      "1e3",
      "3.5",
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "4294967295",
      "4294967296",
      "-4294967295",
      "-4294967296",
      "99999999999999999999",
      "\v1\f",
      "\xef\xbc\x91",
      "1\x01",
  };
  for (const char* text : texts) {
    boost::property_tree::ptree node;
    node.put_value(std::string(text));
    // The value doubles as the fallback in value_or below, so one comparison also proves that a
    // refused text leaves the output untouched.
    int32_t signedValue = -99;
    const bool signedRead = PelkModelText::WholeTextToInt32(text, signedValue);
    const boost::optional<int32_t> signedExpected = node.get_value_optional<int32_t>();
    EXPECT_EQ(signedRead, static_cast<bool>(signedExpected)) << '"' << text << '"';
    EXPECT_EQ(signedValue, signedExpected.value_or(-99)) << '"' << text << '"';

    uint32_t unsignedValue = 99;
    const bool unsignedRead = PelkModelText::WholeTextToUInt32(text, unsignedValue);
    const boost::optional<uint32_t> unsignedExpected = node.get_value_optional<uint32_t>();
    EXPECT_EQ(unsignedRead, static_cast<bool>(unsignedExpected)) << '"' << text << '"';
    EXPECT_EQ(unsignedValue, unsignedExpected.value_or(99)) << '"' << text << '"';
  }
}
