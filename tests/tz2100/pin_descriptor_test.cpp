/*
 * Checks the functions that split a pin's text at underscores and read its fields as a none flag,
 * a hexadecimal mask, a share index and a reg index. Texts go into a port set by port and pin, and
 * the queries take the same pair. Malformed text and bad indexes must give fixed answers, not
 * errors.
 */
#include "pin_descriptor.h"

#include <gtest/gtest.h>

using namespace tz2100;

namespace {

struct Answers {
  bool none;
  uint32_t bit;
  int bitIndex;
  int share;
  int reg;
};

Answers Read(const char* descriptor) {
  CGPIOPortSet set;
  set.ports[3].pins[7] = descriptor;
  return {GetPinIsNone(set, 3, 7), GetPinBit(set, 3, 7), GetPinBitIndex(set, 3, 7),
          GetPinShareIndex(set, 3, 7), GetPinRegIndex(set, 3, 7)};
}

}  // namespace

// The bit index is the position of the single set bit plus one, so 0x100 gives 9, and 33 stands
// for no bit or several. A field that is absent gives -1, one that is present but unreadable gives
// 0. Wrapping -FFFFFFFF00000001 in 64 bits would leave 0xFFFFFFFF, a plausible mask, hence that
// case.
TEST(PinDescriptor, AnswersOfEachForm) {
  struct Case {
    const char* text;
    Answers expected;
  } cases[] = {
      {"1_0x00000000_255_255", {true, 0, 33, 255, 255}},
      {"", {false, 0, 33, -1, -1}},
      {"0_0x100_0_3", {false, 0x100, 9, 0, 3}},
      {"0_0x80000000_2_7", {false, 0x80000000u, 32, 2, 7}},
      {"0_0x00000001_1_1", {false, 1, 1, 1, 1}},
      {"0_0x80_0_0", {false, 0x80, 8, 0, 0}},
      {"0_0x3_0_0", {false, 3, 33, 0, 0}},
      {"0_100_0_0", {false, 0x100, 9, 0, 0}},
      {"0_0X10_0_0", {false, 0x10, 5, 0, 0}},
      {"2_0x1_0_0", {true, 1, 1, 0, 0}},
      {"1__5_6", {true, 0, 33, 5, 6}},
      {"0", {false, 0, 33, -1, -1}},
      {"0_0x4", {false, 4, 3, -1, -1}},
      {"x_zz_y_", {false, 0, 33, 0, 0}},
      {" 1_ 0x2_ 4 _ 9x", {true, 2, 2, 4, 9}},
      {"0_0x100000000_99999999999_-3", {false, 0, 33, 0, -3}},
      // Signs: a plus belongs to the number, a minus gives no mask.
      {"+1_+0x100_+2_+3", {true, 0x100, 9, 2, 3}},
      {"0_ +40_0_0", {false, 0x40, 7, 0, 0}},
      {"0_-0x1_0_0", {false, 0, 33, 0, 0}},
      {"0_-FFFFFFFF00000001_0_0", {false, 0, 33, 0, 0}},
      {"0_+ 1_0_0", {false, 0, 33, 0, 0}},
  };
  for (const Case& c : cases) {
    const Answers a = Read(c.text);
    EXPECT_EQ(a.none, c.expected.none) << c.text;
    EXPECT_EQ(a.bit, c.expected.bit) << c.text;
    EXPECT_EQ(a.bitIndex, c.expected.bitIndex) << c.text;
    EXPECT_EQ(a.share, c.expected.share) << c.text;
    EXPECT_EQ(a.reg, c.expected.reg) << c.text;
  }
}

TEST(PinDescriptor, SplitKeepsEmptyFieldsAndNeverMerges) {
  CGPIOPortSet set;
  set.ports[0].pins[0] = "1__5_6";
  const auto fields = SplitPinText(set, 0, 0);
  ASSERT_EQ(fields.size(), 4u);
  // The empty second field must stay, or 5 would move into the mask's place.
  EXPECT_STREQ(fields[1], "");
  set.ports[0].pins[1] = "_";
  EXPECT_EQ(SplitPinText(set, 0, 1).size(), 2u);
  set.ports[0].pins[2] = "";
  EXPECT_TRUE(SplitPinText(set, 0, 2).empty());
}

TEST(PinDescriptor, PortsAndPinsOutOfRangeAnswerAsEmpty) {
  CGPIOPortSet set;
  // Ports run from 0 to 7 and pins from 0 to 15, so 8 and 16 are the first values past the end.
  for (auto [port, pin] : {std::pair{8, 0}, {-1, 0}, {0, 16}, {0, -1}}) {
    EXPECT_FALSE(GetPinIsNone(set, port, pin));
    EXPECT_EQ(GetPinBit(set, port, pin), 0u);
    EXPECT_EQ(GetPinBitIndex(set, port, pin), 33);
    EXPECT_EQ(GetPinShareIndex(set, port, pin), -1);
    EXPECT_EQ(GetPinRegIndex(set, port, pin), -1);
  }
}
