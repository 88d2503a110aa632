/*
 * Exercises the GPIO port records in memory and as XML: their defaults, saving into a property
 * tree, loading back, and what loading ignores. The cases fill the public arrays of a set, pass it
 * through SavePorts or Load, and read it again through GetPinText or the same arrays. Load works
 * on top of what a set already holds, so untouched ports are compared with their defaults or with
 * a value planted beforehand. Two limits run through the cases: eight counted GPIO elements and
 * sixteen pins per element.
 */
#include "gpio_ports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/tree_helpers.h"

using namespace tz2100;

using pelktest::TreeFromXml;

TEST(GpioPorts, DefaultsAreNoneDescriptorsAndZeroBytes) {
  CGPIOPortSet set;
  for (int m = 0; m < 8; ++m) {
    for (int p = 0; p < 16; ++p) {
      EXPECT_STREQ(set.GetPinText(m, p), "1_0x00000000_255_255");
      EXPECT_EQ(set.ports[m].pdr[p], 0);
      EXPECT_EQ(set.ports[m].intbe[p], 0);
    }
  }
  // An index outside the arrays gives an empty text and not the default descriptor, so a pin that
  // does not exist can be told from one that is unused.
  EXPECT_STREQ(set.GetPinText(8, 0), "");
  EXPECT_STREQ(set.GetPinText(-1, 0), "");
  EXPECT_STREQ(set.GetPinText(0, 16), "");
}

TEST(GpioPorts, SaveWritesPortsPinsAndAttributesInOrder) {
  CGPIOPortSet set;
  // Port 1 is filled, not port 0, so that a port number left at zero in the output would show. 255
  // is the top of the byte range and has to appear as the digits 255, not as a single character.
  set.ports[1].pins[0] = "0_0x00010000_0_0";
  set.ports[1].pdr[0] = 2;
  set.ports[1].pcr[0] = 1;
  set.ports[1].podr[0] = 3;
  set.ports[1].intbe[0] = 255;
  tz2k::Tree io;
  set.SavePorts(io, 2);
  ASSERT_EQ(io.size(), 2u);
  // Ports are written in ascending order, so the second child of the tree is port 1.
  const tz2k::Tree& gpio1 = (++io.begin())->second;
  EXPECT_EQ(gpio1.get<std::string>("<xmlattr>.m"), "1");
  ASSERT_EQ(gpio1.count("CFG_PSEL"), 16u);
  const tz2k::Tree& pin0 = gpio1.get_child("CFG_PSEL");
  EXPECT_EQ(pin0.data(), "0_0x00010000_0_0");
  std::vector<std::string> names, values;
  // Names and values are gathered in tree order, so a reordered attribute fails just as a lost one
  // does.
  for (const auto& a : pin0.get_child("<xmlattr>")) {
    names.push_back(a.first);
    values.push_back(a.second.data());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"name", "pdr", "pcr", "podr", "ien", "cds", "imask", "intev",
                                             "intse", "intbe"}));
  EXPECT_EQ(values, (std::vector<std::string>{"P_01", "2", "1", "3", "0", "0", "0", "0", "0", "255"}));
  // Pin names count from one: index 0 is P_01 and index 15, the last element, is P_16.
  const tz2k::Tree& last = gpio1.back().second;
  EXPECT_EQ(last.get<std::string>("<xmlattr>.name"), "P_16");
}

TEST(GpioPorts, SaveCountIsBoundedByEightPortsAndZeroWritesNothing) {
  CGPIOPortSet set;
  tz2k::Tree none;
  set.SavePorts(none, 0);
  EXPECT_TRUE(none.empty());
  tz2k::Tree many;
  // 12 asks for more ports than the set has; the count is cut to the eight that exist.
  set.SavePorts(many, 12);
  EXPECT_EQ(many.count("GPIO"), 8u);
}

TEST(GpioPorts, RoundTripRestoresEveryPin) {
  CGPIOPortSet set;
  for (int m = 0; m < 8; ++m) {
    for (int p = 0; p < 16; ++p) {
      // Each pin gets a text of its own, such as 0_0x1_2_5 for port 2, pin 5, so a pin restored to
      // the wrong place is noticed. cds runs from 0 to 127 without a repeat, while imask runs from
      // 255 down to 240 in each port and covers the upper end of the byte range.
      set.ports[m].pins[p] =
          CString("0_0x1_") + CString(std::to_string(m)) + "_" + CString(std::to_string(p));
      set.ports[m].cds[p] = static_cast<uint8_t>(m * 16 + p);
      set.ports[m].imask[p] = static_cast<uint8_t>(255 - p);
    }
  }
  tz2k::Tree io;
  set.SavePorts(io, 8);
  CGPIOPortSet back;
  back.Load(io);
  for (int m = 0; m < 8; ++m) {
    for (int p = 0; p < 16; ++p) {
      EXPECT_STREQ(back.GetPinText(m, p), set.GetPinText(m, p));
      EXPECT_EQ(back.ports[m].cds[p], set.ports[m].cds[p]);
      EXPECT_EQ(back.ports[m].imask[p], set.ports[m].imask[p]);
    }
  }
}

TEST(GpioPorts, LoadSkipsBadPortsAndKeepsUnnamedOnes) {
  const auto tree = TreeFromXml(
      "<IO>"
      "<GPIO/>"                                            // no attribute or child: not counted
      "<GPIO m='9'><CFG_PSEL pdr='2'>x</CFG_PSEL></GPIO>"  // m outside 0..7: skipped
      "<GPIO m='2'><CFG_PSEL pdr='256' pcr='-1' podr='7'>a</CFG_PSEL></GPIO>"
      "<GPIO m='2'><CFG_PSEL/><CFG_PSEL ien='1'>b</CFG_PSEL></GPIO>"  // later element overwrites pins it
                                                                      // names
      "</IO>");
  CGPIOPortSet set;
  // No element names port 5, so this text survives only if Load leaves such ports alone and does
  // not reset the set first.
  set.ports[5].pins[3] = "kept";
  set.Load(tree.get_child("IO"));
  // The empty pin element in the second m='2' entry still takes position 0 and replaces the
  // earlier "a" with an empty text.
  EXPECT_STREQ(set.GetPinText(2, 0), "");
  EXPECT_EQ(set.ports[2].pdr[0], 0);
  EXPECT_EQ(set.ports[2].pcr[0], 0);
  EXPECT_EQ(set.ports[2].podr[0], 0);  // the second element's pin 0 has no attributes
  EXPECT_STREQ(set.GetPinText(2, 1), "b");
  EXPECT_EQ(set.ports[2].ien[1], 1);
  // Neither of the two elements for port 2 reaches a third pin, so pin 2 keeps its default.
  EXPECT_STREQ(set.GetPinText(2, 2), "1_0x00000000_255_255");
  EXPECT_STREQ(set.GetPinText(5, 3), "kept");
  EXPECT_STREQ(set.GetPinText(0, 0), "1_0x00000000_255_255");
}

TEST(GpioPorts, APortNumberOutsideTheEightChangesNothing) {
  // A port record right behind the eight, where a ninth port would lie.
  struct Guarded {
    CGPIOPortSet set;
    CGPIOPort behind;
  };
  const struct {
    const char* m;
    int loaded;  // the port that takes the element, or -1
  } cases[] = {{"7", 7}, {"0", 0}, {"8", -1}, {"9", -1}, {"-1", -1}, {"100", -1}};
  for (const auto& c : cases) {
    // A new pair for each case keeps a port loaded by one case from being mistaken for the result
    // of the next.
    auto guarded = std::make_unique<Guarded>();
    guarded->set.Load(
        TreeFromXml(std::string("<IO><GPIO m='") + c.m + "'><CFG_PSEL pdr='5'>changed</CFG_PSEL></GPIO></IO>")
            .get_child("IO"));
    for (int m = 0; m < 8; ++m) {
      EXPECT_STREQ(guarded->set.GetPinText(m, 0), m == c.loaded ? "changed" : "1_0x00000000_255_255")
          << "m=" << c.m << " port " << m;
      EXPECT_EQ(guarded->set.ports[m].pdr[0], m == c.loaded ? 5 : 0) << "m=" << c.m << " port " << m;
    }
    // The record behind the set must still hold its defaults. With m='8', a store one past the
    // last port would show up here, although the eight ports themselves look untouched.
    EXPECT_STREQ(guarded->behind.pins[0], "1_0x00000000_255_255") << "m=" << c.m;
    EXPECT_EQ(guarded->behind.pdr[0], 0) << "m=" << c.m;
  }
}

TEST(GpioPorts, EmptyElementsDoNotCountTowardTheEight) {
  std::string xml = "<IO>";
  for (int i = 0; i < 8; ++i) xml += "<GPIO/>";
  // Nine empty elements, in both spellings, come before port 4. If they counted, the limit of
  // eight would be used up and this text would not be loaded.
  xml += "<GPIO></GPIO><GPIO m='4'><CFG_PSEL>after the empty ones</CFG_PSEL></GPIO></IO>";
  CGPIOPortSet set;
  set.Load(TreeFromXml(xml).get_child("IO"));
  EXPECT_STREQ(set.GetPinText(4, 0), "after the empty ones");
  // Elements that are skipped for their port number still count.
  xml = "<IO>";
  // Eight elements with the unusable number 8 store nothing but use up the limit, so the valid
  // entry for port 4 comes ninth and is not read.
  for (int i = 0; i < 8; ++i) xml += "<GPIO m='8'><CFG_PSEL>x</CFG_PSEL></GPIO>";
  xml += "<GPIO m='4'><CFG_PSEL>ninth</CFG_PSEL></GPIO></IO>";
  CGPIOPortSet counted;
  counted.Load(TreeFromXml(xml).get_child("IO"));
  EXPECT_STREQ(counted.GetPinText(4, 0), "1_0x00000000_255_255");
}

// Values are read as decimal numbers from 0 to 255, and anything else gives 0 instead of wrapping:
// -1 does not become 255. Spaces around the digits are accepted, as ' 3 ' shows, but the
// hexadecimal '0x1' is not.
TEST(GpioPorts, AttributesOutsideAByteReadAsZero) {
  const auto tree = TreeFromXml(
      "<GPIO m='0'><CFG_PSEL pdr='256' pcr='-1' podr='255' ien='0x1' cds=' 3 '>d</CFG_PSEL></GPIO>");
  CGPIOPort port;
  port.Load(tree.get_child("GPIO"));
  EXPECT_EQ(port.pdr[0], 0);
  EXPECT_EQ(port.pcr[0], 0);
  EXPECT_EQ(port.podr[0], 255);
  EXPECT_EQ(port.ien[0], 0);
  EXPECT_EQ(port.cds[0], 3);
}

TEST(GpioPorts, OnlyTheFirstSixteenPinsAndTheFirstEightElementsCount) {
  std::string xml = "<IO><GPIO m='0'>";
  // Seventeen pins, p0 to p16, are one more than a port holds; p15 must still be the last one
  // stored.
  for (int p = 0; p < 17; ++p) xml += "<CFG_PSEL>p" + std::to_string(p) + "</CFG_PSEL>";
  xml += "</GPIO>";
  // One element for port 0 and seven for port 1 make eight. Repeating a port number does not save
  // any of the count, so the entry for port 3 is the ninth and is dropped.
  for (int i = 0; i < 7; ++i) xml += "<GPIO m='1'><CFG_PSEL>one</CFG_PSEL></GPIO>";
  xml += "<GPIO m='3'><CFG_PSEL>ninth</CFG_PSEL></GPIO></IO>";
  CGPIOPortSet set;
  set.Load(TreeFromXml(xml).get_child("IO"));
  EXPECT_STREQ(set.GetPinText(0, 15), "p15");
  EXPECT_STREQ(set.GetPinText(1, 0), "one");
  EXPECT_STREQ(set.GetPinText(3, 0), "1_0x00000000_255_255");
}
