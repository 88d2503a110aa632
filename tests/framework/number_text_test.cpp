/*
 * Pins down how several families of number readers treat the same kinds of text. NumberTextTo...
 * and EditTextTo... read from the start and answer with a plain value, so unreadable text and a
 * real 0 look alike. ReadNumberText and WholeTextTo... demand that the whole text be a number,
 * report success, and leave the output alone on failure. The WholeText tests take their expected
 * answers from Boost's property tree at run time, and the others use fixed tables.
 */
#include "framework/number_text.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>
#include <cctype>
#include <cstdint>
#include <string>

namespace {

constexpr uint32_t kMax32 = UINT32_MAX;
constexpr uint64_t kMax64 = UINT64_MAX;

// What the property tree's own conversion answers for the text.
template <typename T>
boost::optional<T> TreeValue(const std::string& text) {
  boost::property_tree::ptree node;
  // Stored as a string, the text is converted only on the way out. The conversion gives none if
  // the stream cannot read a T or if anything but white space is left over.
  node.put_value(text);
  return node.get_value_optional<T>();
}

}  // namespace

TEST(IsHexString, FollowsTheHexRule) {
  struct Case {
    const char* text;
    bool hex;
  } cases[] = {{"0x", false},   {"0x10", true},   {"0X10", false}, {"ff", true},
               {"g", false},    {"", false},      {"abc", true},   {"12", true},
               {"0x1G", false}, {"0xABcd", true}, {"0", true},     {"00x1", false}};
  // The prefix is optional, so "12" and "ff" pass as well, and true does not prove that "0x" was
  // there. "0X10" fails because a capital X is no prefix and no digit.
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

// Every reader skips the same white space as CString::Trim removes: the six
// characters that isspace knows in the "C" locale, and no other byte.
TEST(NumberTextWhiteSpace, IsOneSetForEveryReaderAndForTrim) {
  // Starts at 1 because a zero byte would end the C strings, and runs to 255 to cover bytes that
  // are negative where char is signed.
  for (int code = 1; code < 256; ++code) {
    const char ch = static_cast<char>(code);
    // A digit would make a longer number instead of padding: '1' gives "171", which reads well
    // although '1' is no white space.
    if (std::isdigit(code) || ch == '+' || ch == '-') continue;  // part of a number
    // Passes the int and not ch, since isspace is undefined for negative values other than EOF.
    const bool space = std::isspace(code) != 0;
    ASSERT_EQ(IsWhiteSpace(ch), space) << code;
    const std::string padded = std::string(1, ch) + "7" + std::string(1, ch);
    EXPECT_EQ(CString(padded).Trim() == "7", space) << code;
    int32_t whole = 0;
    // This reader must accept the character on both sides of the 7: "\t7\t" is read, "a7a" is
    // refused.
    EXPECT_EQ(WholeTextToInt32(padded, whole), space) << code;
    int64_t answer = 0;
    EXPECT_EQ(ReadNumberText(padded.c_str(), answer), space) << code;
    // The readers from the start need the white space in front only.
    EXPECT_EQ(NumberTextToUInt32(padded.c_str()), space ? 7u : 0u) << code;
    EXPECT_EQ(EditTextToUInt32(padded.c_str()), space ? 7u : 0u) << code;
  }
}

TEST(NumberTextRule, ReadsHexOnlyAfterLowerCaseXAndDecimalFromLeadingDigits) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {{"0x10", 16},
               {"0X10", 0},
               {"16", 16},
               {"0x", 0},
               {"0X", 0},
               {"1M", 1},
               {"12abc", 12},
               {"abc", 0},
               {"", 0},
               {"0x0", 0},
               {"0x100000", 1048576},
               {"0xFFFFFFFF", kMax32},
               {"0x1G", 0},
               {" 7", 7},
               {"\v7", 7},
               {"+16", 16},
               {"-1", kMax32},
               {"-0x10", 0},
               {" 0x10", 0},  // hexadecimal only from the first character
               {"0x10 ", 0},  // and only when the whole text is
               {"4294967296", kMax32},
               {"99999999999", kMax32},
               {"123456789012345678901234567890", kMax32},  // beyond 64 bits
               {"0x123456789", kMax32},
               {"0x1234567890abcdef12", kMax32}};
  // Text that is not hexadecimal as a whole falls back to its leading decimal digits, so "0x1G"
  // and " 0x10" read the 0, stop at the x and give 0. Values too large stop at kMax32. "-1" gives
  // kMax32 too, so that answer alone does not say which of them was typed.
  for (const Case& c : cases) EXPECT_EQ(NumberTextToUInt32(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(NumberTextToUInt32(nullptr), 0u);
}

TEST(NumberTextRule, SignedReadingGivesZeroForNumbersBeyondThirtyTwoSignedBits) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"3", 3},
               {"0x10", 16},
               {"0X10", 0},
               {"0x", 0},
               {"0xZZ", 0},
               {"", 0},
               {"none", 0},
               {"0x0e", 14},
               {"12abc", 12},
               {" 7", 7},
               {"\f7", 7},
               {"+5", 5},
               {"-2", -2},
               {"0x7fffffff", INT32_MAX},
               {"-2147483648", INT32_MIN},
               {"0x80000000", 0},
               {"0xFFFFFFFF", 0},
               {"2147483648", 0},
               {"-2147483649", 0},
               {"99999999999", 0},
               {"123456789012345678901234567890", 0}};
  // Out of range means 0 here, not the nearest limit. 0x7fffffff is INT32_MAX and is kept;
  // 0x80000000 is one more and gives 0 instead of turning into a negative number.
  for (const Case& c : cases) EXPECT_EQ(NumberTextToInt32(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(NumberTextToInt32(nullptr), 0);
}

TEST(ReadNumberText, WholeTextHexOnlyWithLowerCaseXAndHexDigits) {
  struct Case {
    const char* text;
    bool ok;
    uint64_t value;
  } cases[] = {
      {"0x1F", true, 31},
      {"31", true, 31},
      {" 42 ", true, 42},
      {"\v42\f", true, 42},
      {"+42", true, 42},
      {"0x10 ", true, 16},
      {"18446744073709551615", true, kMax64},
      {"4294967296", true, 4294967296ull},
      {"0X1F", false, 0},
      {"1F", false, 0},
      {"0x1G", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"abc", false, 0},
      {"0x", false, 0},
      {"4 2", false, 0},
      {"-1", false, 0},
      {"18446744073709551616", false, 0},
      {"0x10000000000000000", false, 0},
  };
  // Stricter about hexadecimal than IsHexString: "1F" is refused without its prefix. It is looser
  // about white space than NumberTextToUInt32, which gives 0 for "0x10 " where this gives 16. A
  // number past 64 bits is refused, not capped.
  for (const Case& c : cases) {
    // 777 is no expected value in the table, so a reader that writes on failure is caught below.
    uint64_t value = 777;
    EXPECT_EQ(ReadNumberText(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 777u) << '"' << c.text << '"';
  }
  uint64_t untouched = 777;
  EXPECT_FALSE(ReadNumberText(nullptr, untouched));
  EXPECT_EQ(untouched, 777u);
}

TEST(ReadNumberText, SignedFormTakesNegativeDecimalsAndKeepsHexBits) {
  struct Case {
    const char* text;
    bool ok;
    int64_t value;
  } cases[] = {{"-5", true, -5},
               {"0x10", true, 16},
               {"0xFFFFFFFFFFFFFFFF", true, -1},
               {"-9223372036854775808", true, INT64_MIN},
               {"9223372036854775808", false, 0},
               {"-0x10", false, 0},
               {"5x", false, 0}};
  // Hexadecimal digits fill the 64 bits directly, so sixteen F digits give -1. Decimals are held
  // to the signed range: 9223372036854775808 is one above INT64_MAX and is refused. A minus sign
  // is taken before decimals only.
  for (const Case& c : cases) {
    int64_t value = 777;
    EXPECT_EQ(ReadNumberText(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 777) << '"' << c.text << '"';
  }
}

// The whole-text readers answer exactly what the property tree's own
// conversion (a stream) answers, for every kind of text; the 64-bit one
// takes no minus sign.
TEST(WholeText, ReadsAsThePropertyTreeDoes) {
  // One literal is split after "\xa0" because a hex escape swallows every hex digit that follows,
  // and the 1 would become part of it.
  const char* const texts[] = {
      "0",
      "7",
      "+7",
      "-7",
      " 42",
      "42 ",
      "\t42\n",
      "\v32",
      "32\f",
      "0042",
      "-0",
      "+0",
      "",
      " ",
      "+",
      "-",
      "+-1",
      "- 1",
      "1 2",
      "12abc",
      "abc",
      "0x10",
      "0X10",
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
      "18446744073709551615",
      "18446744073709551616",
      "-18446744073709551615",
      "99999999999999999999",
      "\v1\f",
      "\xef\xbc\x91",
      ("\xa0"
       "1"),  // a no-break space byte, then 1
      "1\x01",
  };
  for (const char* text : texts) {
    int32_t signedValue = -99;
    const auto signedExpected = TreeValue<int32_t>(text);
    EXPECT_EQ(WholeTextToInt32(text, signedValue), static_cast<bool>(signedExpected)) << '"' << text << '"';
    // On failure value_or yields the starting value, so this one check covers both the number read
    // and an output left alone.
    EXPECT_EQ(signedValue, signedExpected.value_or(-99)) << '"' << text << '"';

    // Stream extraction lets a minus sign through for unsigned types and wraps: "-7" becomes
    // 4294967289, which is 2^32 - 7. The 32-bit reader has to do the same.
    uint32_t unsignedValue = 99;
    const auto unsignedExpected = TreeValue<uint32_t>(text);
    EXPECT_EQ(WholeTextToUInt32(text, unsignedValue), static_cast<bool>(unsignedExpected))
        << '"' << text << '"';
    EXPECT_EQ(unsignedValue, unsignedExpected.value_or(99)) << '"' << text << '"';

    uint64_t wideValue = 99;
    // The tree would wrap negatives at 64 bits as well, so the expectation is set to none by hand
    // for a text with a minus sign anywhere, "-0" included.
    const bool minus = std::string(text).find('-') != std::string::npos;
    const auto wideExpected = minus ? boost::optional<uint64_t>() : TreeValue<uint64_t>(text);
    EXPECT_EQ(WholeTextToUInt64(text, wideValue), static_cast<bool>(wideExpected)) << '"' << text << '"';
    EXPECT_EQ(wideValue, wideExpected.value_or(99)) << '"' << text << '"';
  }
}

TEST(WholeText, BooleansReadAsThePropertyTreeDoes) {
  const char* const texts[] = {"true", "false", "1",  "0",     " true ", "\vtrue\f", "\t0\n", "TRUE",
                               "True", "yes",   "",   " ",     "01",     "00",       "+1",    "-0",
                               "2",    "-1",    "10", "truex", "true1",  "tru",      "1 0",   "0x1"};
  for (const char* text : texts) {
    // Runs from both starting values, because a reader that wrongly stored false on failure would
    // go unnoticed if the value were false already.
    for (const bool fallback : {false, true}) {
      bool value = fallback;
      const auto expected = TreeValue<bool>(text);
      EXPECT_EQ(WholeTextToBool(text, value), static_cast<bool>(expected)) << '"' << text << '"';
      EXPECT_EQ(value, expected.value_or(fallback)) << '"' << text << '"';
    }
  }
}

TEST(SettingsFlag, IsTrueOnlyForLowerCaseTrue) {
  struct Case {
    const char* text;
    bool flag;
  } cases[] = {{"true", true},   {"True", false},  {"TRUE", false}, {"1", false},
               {" true", false}, {"true ", false}, {"", false},     {"false", false}};
  // The match is exact, with no trimming and no "1". It cannot be swapped with WholeTextToBool,
  // which takes "1" and " true " as true.
  for (const Case& c : cases) EXPECT_EQ(IsTrueFlag(c.text), c.flag) << '"' << c.text << '"';
}

// The numbers typed into page edits, at both widths alike.
TEST(EditText, ReadsAsAStreamExtractionOfAnUnsignedNumber) {
  struct Case {
    const char* text;
    uint32_t narrow;
    uint64_t wide;
  } cases[] = {{"7", 7, 7},
               {"007", 7, 7},
               {"\v7", 7, 7},
               {" \t+5", 5, 5},
               {"12Hz", 12, 12},
               {"24000000", 24000000, 24000000},
               {"4294967295", kMax32, kMax32},
               {"4294967296", kMax32, 4294967296ull},
               {"18446744073709551615", kMax32, kMax64},
               {"18446744073709551616", kMax32, kMax64},
               {"-1", kMax32, kMax64},
               {"-0", 0, 0},
               {"- 5", 0, 0},
               {"0x10", 0, 0},
               {"+", 0, 0},
               {"abc", 0, 0},
               {"", 0, 0}};
  // Each width stops at its own maximum: 4294967296 is capped in the narrow reader and exact in
  // the wide one. Reading ends at the first character that does not fit, so "12Hz" gives 12 and
  // "0x10" gives 0. A sign must touch its digits, hence 0 for "- 5".
  for (const Case& c : cases) {
    EXPECT_EQ(EditTextToUInt32(c.text), c.narrow) << '"' << c.text << '"';
    EXPECT_EQ(EditTextToUInt64(c.text), c.wide) << '"' << c.text << '"';
  }
  EXPECT_EQ(EditTextToUInt32(nullptr), 0u);
  EXPECT_EQ(EditTextToUInt64(nullptr), 0u);
}

TEST(DecimalText, NoLeadingZerosAndASignForNegatives) {
  EXPECT_STREQ(IntToDecString(-5), "-5");
  EXPECT_STREQ(IntToDecString(0), "0");
  // The edge case for a negative number: 2147483648 does not fit in int32_t, so code that negates
  // the value in that type before writing digits would overflow.
  EXPECT_STREQ(IntToDecString(INT32_MIN), "-2147483648");
  EXPECT_STREQ(UIntToDecString(UINT32_MAX), "4294967295");
  EXPECT_STREQ(UIntToDecString(7), "7");
}
