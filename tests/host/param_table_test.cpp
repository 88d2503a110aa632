/*
 * Fills the host's tables directly, hands them query records like those a plug-in sends, and
 * compares both the returned answer and what was written through the record's pointer. No plug-in
 * library is loaded, so a failure here lies in the tables themselves. The text cases share one
 * rule: a 256-byte buffer receives at most 254 bytes and a terminator, and UTF-8 text is shortened
 * only between characters.
 */
#include "host/param_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/kernel_objects.h"
#include "host/plugin_host.h"
#include "model/kernel/exc.h"

using pelkhost::ParamTable;
using pelkhost::PeriphTable;

TEST(ParamTable, AnswersOneExactlyWhenItWroteTheValue) {
  ParamTable table;
  ASSERT_TRUE(table.SetFromAssignment("CFG_A=42"));
  ASSERT_TRUE(table.SetFromAssignment("CFG_H=0x10"));
  ASSERT_TRUE(table.SetFromAssignment("CFG_T=some text"));
  ASSERT_TRUE(table.SetFromAssignment("CFG_E="));
  int32_t value = -1;
  EXPECT_EQ(table.Answer({"CFG_A", QRINP_PARAM_INT, 0, 0, &value, nullptr}), 1);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(table.Answer({"CFG_H", QRINP_PARAM_INT, 0, 0, &value, nullptr}), 1);
  EXPECT_EQ(value, 16);
  // Back to a marker value: the two queries below answer 0 and must leave the caller's variable
  // alone, so it still has to be -1 after them.
  value = -1;
  EXPECT_EQ(table.Answer({"CFG_T", QRINP_PARAM_INT, 0, 0, &value, nullptr}), 0);  // a text, not an integer
  EXPECT_EQ(table.Answer({"CFG_NONE", QRINP_PARAM_INT, 0, 0, &value, nullptr}), 0);
  EXPECT_EQ(value, -1);
  char text[256];
  EXPECT_EQ(table.Answer({"CFG_T", QRINP_PARAM_STR, 0, 0, text, nullptr}), 1);
  EXPECT_STREQ(text, "some text");
  // A number also answers a text query: CFG_A=42 comes back as the characters "42".
  EXPECT_EQ(table.Answer({"CFG_A", QRINP_PARAM_STR, 0, 0, text, nullptr}), 1);
  EXPECT_STREQ(text, "42");
  EXPECT_EQ(table.Answer({"CFG_E", QRINP_PARAM_STR, 0, 0, text, nullptr}), 1);
  EXPECT_STREQ(text, "");
}

TEST(ParamTable, TextAnswersStopAt254Characters) {
  ParamTable table;
  table.SetText("CFG_LONG", std::string(300, 'x'));
  table.SetText("CFG_FIT", std::string(254, 'y'));
  char text[256];
  // The '#' fill makes an overrun visible: 254 characters and the terminator take bytes 0 to 254,
  // so byte 255 must keep its '#'.
  std::memset(text, '#', sizeof text);
  EXPECT_EQ(table.Answer({"CFG_LONG", QRINP_PARAM_STR, 0, 0, text, nullptr}), 1);
  EXPECT_EQ(std::strlen(text), 254u);
  EXPECT_EQ(text[255], '#');  // never more than 255 bytes written
  EXPECT_EQ(table.Answer({"CFG_FIT", QRINP_PARAM_STR, 0, 0, text, nullptr}), 1);
  EXPECT_EQ(std::string(text), std::string(254, 'y'));
}

TEST(ParamTable, ALongTextIsCutBeforeACharacterThatWouldNotFit) {
  // "あ" is three bytes: 84 of them end at byte 252, the 85th would end at 255.
  std::string kana;
  for (int i = 0; i < 90; ++i) kana += "\xE3\x81\x82";
  struct Case {
    std::string text;
    size_t length;
  } cases[] = {
      {kana, 252},                                // the 85th character left out whole
      {"x" + kana, 253},                          // 1 + 84 * 3
      {"xx" + kana, 254},                         // 2 + 84 * 3: exactly full
      {std::string(253, 'x') + "\xC3\xA9", 253},  // a two-byte character across the end
      {std::string(252, 'x') + "\xC3\xA9", 254},  // ending right at the limit
  };
  for (const Case& c : cases) {
    ParamTable table;
    table.SetText("CFG_T", c.text);
    char text[256];
    std::memset(text, '#', sizeof text);
    EXPECT_EQ(table.Answer({"CFG_T", QRINP_PARAM_STR, 0, 0, text, nullptr}), 1);
    EXPECT_EQ(std::string(text), c.text.substr(0, c.length)) << c.length;
  }
}

TEST(KernelObjects, AHandlerNameIsCutOnACharacterBoundaryToo) {
  std::string name;
  for (int i = 0; i < 90; ++i) name += "\xE3\x81\x82";
  Kernel::Vorel::CQRINExc exc(3, "Undefined instruction", name.c_str());
  pelkhost::KernelObjects objects;
  // The message and the query below both carry 1 in their upper 16 bits, and that is how the query
  // finds this exception. The name is 90 * 3 = 270 bytes long; 84 characters, 252 bytes, are the
  // most that fit in 254.
  ASSERT_TRUE(objects.Apply(QRINP_MSG_ADD_OBJECT, (1u << 16) | QRINP_KOBJ_EXC, &exc));
  char text[256];
  std::memset(text, '#', sizeof text);
  EXPECT_EQ(objects.AnswerExceptionQuery({"CFG_EXCHDR", QRINP_PARAM_STR, 1 << 16, 0, text, nullptr}), 1);
  EXPECT_EQ(std::string(text), name.substr(0, 252));
}

TEST(ParamTable, RejectsAssignmentsWithoutKey) {
  ParamTable table;
  EXPECT_FALSE(table.SetFromAssignment("novalue"));
  EXPECT_FALSE(table.SetFromAssignment("=5"));
}

// A count query writes through its pointer and answers 1, while a presence query passes no pointer
// and gets the number itself as the answer: 3 for ether, 0 for uart, which was not set. An
// assignment needs the peripheral's name after a colon and a number after the equals sign.
TEST(PeriphTable, CountWritesTheValuePresenceAnswersIt) {
  PeriphTable table;
  ASSERT_TRUE(table.SetFromAssignment("CFG_NET:ether=3"));
  EXPECT_FALSE(table.SetFromAssignment("CFG_NET=3"));
  EXPECT_FALSE(table.SetFromAssignment("CFG_NET:ether=x"));
  int32_t count = 0;
  EXPECT_EQ(table.Answer({"CFG_NET", 0, 0, QRINP_PERIPH_COUNT, &count, nullptr, "ether"}), 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(table.Answer({"CFG_NET", 0, 0, QRINP_PERIPH_PRESENT, nullptr, nullptr, "ether"}), 3);
  EXPECT_EQ(table.Answer({"CFG_NET", 0, 0, QRINP_PERIPH_PRESENT, nullptr, nullptr, "uart"}), 0);
}
