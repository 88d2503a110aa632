/*
 * These tests pin down how descriptions of dialog controls are read from XML and what they answer
 * afterwards. A test creates a description object, fills it through ParseInto and then compares
 * its fields and getters with literal values. Much of the input is malformed on purpose, because a
 * missing or unreadable attribute has to end in a fixed default and not in an error. The combo box
 * and spin box tests go on to the calls that work on the parsed data: item lookup by number or by
 * text, and turning typed text into a number within range.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/radio_button.h"
#include "model/ormel/spin_box.h"
#include "model/ormel/text_box.h"
#include "xml_fixture.h"

using namespace ORMEL;
using model_test::XmlNode;

namespace {

// The XML document lives only until this function returns, so whatever a test reads afterwards
// must have been stored in the element by Parse. The null parent makes the element the root of its
// tree.
template <typename T>
void ParseInto(T& element, const char* xml) {
  XmlNode doc(xml);
  element.Parse(doc.node(), nullptr);
}

}  // namespace

TEST(SpinBoxDescription, DefaultsWithoutAttributes) {
  CQRINOrmelSpinBox spin;
  ParseInto(spin, "<SpinBox/>");
  EXPECT_EQ(spin.GetName(), "SpinBox1");
  EXPECT_TRUE(spin.enable);
  EXPECT_EQ(spin.lower, 0);
  EXPECT_EQ(spin.upper, 100);
  EXPECT_EQ(spin.pos, 0);
  EXPECT_EQ(spin.base, 10);
  // With no Accel child the list is not empty: it holds one entry of 1000 and 1, and GetStep takes
  // its 1 from there.
  ASSERT_EQ(spin.accels.size(), 1u);
  EXPECT_EQ(spin.accels[0].sec, 1000u);
  EXPECT_EQ(spin.accels[0].inc, 1u);
  EXPECT_EQ(spin.GetStep(), 1u);
  EXPECT_TRUE(spin.GetChildren().empty());
}

TEST(SpinBoxDescription, ReadsDecimalAttributesAndAccelsInOrder) {
  CQRINOrmelSpinBox spin;
  // The blanks around 63 are tolerated. The base of 16 is merely stored and does not change how
  // the other attributes are read: they stay decimal. The nested SpinBox is skipped and does not
  // become a child.
  ParseInto(spin, R"(<SpinBox name="IDC_ED_IMASK" enable="false" lower="-4" upper=" 63 " pos="7" base="16">
        <Accel sec="0" inc="8"/><accel sec="5" inc="5"/><Accel inc="2"/><Accel sec="x" inc="0x3"/>
        <SpinBox name="nested"/>
      </SpinBox>)");
  EXPECT_EQ(spin.GetName(), "IDC_ED_IMASK");
  EXPECT_FALSE(spin.enable);
  EXPECT_EQ(spin.lower, -4);
  EXPECT_EQ(spin.upper, 63);
  EXPECT_EQ(spin.pos, 7);
  EXPECT_EQ(spin.base, 16);
  ASSERT_EQ(spin.accels.size(), 3u);  // "accel" is not an Accel
  EXPECT_EQ(spin.accels[0].sec, 0u);
  EXPECT_EQ(spin.accels[0].inc, 8u);
  // This is the third Accel of the text, since the lower-case one was dropped. It has no sec, so
  // sec falls back to 1000 while its inc of 2 is kept.
  EXPECT_EQ(spin.accels[1].sec, 1000u);
  EXPECT_EQ(spin.accels[1].inc, 2u);
  EXPECT_EQ(spin.accels[2].sec, 1000u);
  // "0x3" is not decimal, so inc becomes the default 1 and not 3. A bad attribute costs the entry
  // that attribute alone; the entry itself stays in the list.
  EXPECT_EQ(spin.accels[2].inc, 1u);
  // The step equals the inc of the first entry, 8, although the entries after it carry 2 and 1.
  EXPECT_EQ(spin.GetStep(), 8u);
  EXPECT_TRUE(spin.GetChildren().empty());
}

TEST(SpinBoxDescription, HexOrBrokenNumbersTakeTheDefaults) {
  CQRINOrmelSpinBox spin;
  // A number counts as a whole or not at all: "5 5" gives the default 0, not the leading 5, and an
  // empty base gives 10.
  ParseInto(spin, R"(<SpinBox lower="0x10" upper="1e2" pos="5 5" base="" />)");
  EXPECT_EQ(spin.lower, 0);
  EXPECT_EQ(spin.upper, 100);
  EXPECT_EQ(spin.pos, 0);
  EXPECT_EQ(spin.base, 10);
}

// The comparison with "true" is exact, so "1" and "True" both switch a control off. Only a missing
// enable attribute counts as true, which the first case covers with an empty string.
TEST(ControlFlags, AreTrueOnlyForLowerCaseTrue) {
  struct Case {
    const char* attribute;
    bool enabled;
  } cases[] = {{"", true},
               {R"(enable="true")", true},
               {R"(enable="True")", false},
               {R"(enable="TRUE")", false},
               {R"(enable="1")", false},
               {R"(enable="false")", false}};
  for (const Case& c : cases) {
    // Parse does not look at the tag of the node it is given, so one text with the tag X can fill
    // both a check box and a combo box.
    const std::string xml = std::string("<X ") + c.attribute + " checked=\"true\"/>";
    CQRINOrmelCheckBox check;
    ParseInto(check, xml.c_str());
    EXPECT_EQ(check.enable, c.enabled) << c.attribute;
    EXPECT_TRUE(check.checked);
    CQRINOrmelComboBox combo;
    ParseInto(combo, xml.c_str());
    EXPECT_EQ(combo.enable, c.enabled) << c.attribute;
  }
  CQRINOrmelCheckBox capital;
  ParseInto(capital, R"(<CheckBox checked="TRUE"/>)");
  // The same exact comparison applies to checked, but there a missing attribute means false.
  EXPECT_FALSE(capital.checked);
}

TEST(CheckBoxDescription, DataBecomesTheValue) {
  CQRINOrmelCheckBox plain;
  ParseInto(plain, "<CheckBox/>");
  EXPECT_EQ(plain.GetName(), "CheckBox1");
  EXPECT_FALSE(plain.checked);
  EXPECT_EQ(plain.text, "");
  // The value comes from the data attribute and falls back to "0". It does not depend on checked,
  // as the second box shows by answering "on" and not a form of true.
  EXPECT_EQ(plain.GetValue(), "0");
  CQRINOrmelCheckBox sleep;
  ParseInto(sleep, R"(<CheckBox name="IDC_CHK_SLEEP" text="Sleep" checked="true" data="on"/>)");
  EXPECT_EQ(sleep.GetName(), "IDC_CHK_SLEEP");
  EXPECT_EQ(sleep.text, "Sleep");
  EXPECT_TRUE(sleep.checked);
  EXPECT_EQ(sleep.GetValue(), "on");
}

TEST(RadioButtonAndTextBoxDescriptions, KeepTheirAttributes) {
  CQRINOrmelRadioButton radio;
  ParseInto(radio, "<RadioButton/>");
  EXPECT_EQ(radio.GetName(), "Radio1");
  // Without data a radio button answers an empty text, where a check box answers "0". Code that
  // handles both kinds has to expect either.
  EXPECT_EQ(radio.GetValue(), "");
  EXPECT_TRUE(radio.enable);
  CQRINOrmelRadioButton named;
  ParseInto(named, R"(<RadioButton name="IDC_RB" text="A" checked="true" data="3" enable="no"/>)");
  EXPECT_EQ(named.GetName(), "IDC_RB");
  EXPECT_EQ(named.text, "A");
  EXPECT_TRUE(named.checked);
  EXPECT_EQ(named.GetValue(), "3");
  EXPECT_FALSE(named.enable);
  CQRINOrmelTextBox text;
  ParseInto(text, "<TextBox/>");
  EXPECT_EQ(text.GetName(), "TextBox1");
  EXPECT_EQ(text.text, "");
  CQRINOrmelTextBox label;
  ParseInto(label, R"(<TextBox name="IDC_ED_NAME" text="uart"/>)");
  EXPECT_EQ(label.GetName(), "IDC_ED_NAME");
  EXPECT_EQ(label.text, "uart");
}

// Item tags are matched with their case, so the lower-case item is ignored and the list counts as
// empty. One placeholder with an empty text and data "0" then takes its place, which keeps the
// default selectedindex of 0 within the list.
TEST(ComboBoxDescription, WithoutItemsHoldsOneEmptyItem) {
  CQRINOrmelComboBox combo;
  ParseInto(combo, R"(<ComboBox><item text="lower-case" data="1"/></ComboBox>)");
  EXPECT_EQ(combo.GetName(), "ComboBox1");
  EXPECT_EQ(combo.selectedindex, 0);
  ASSERT_EQ(combo.items.size(), 1u);
  EXPECT_EQ(combo.items[0].text, "");
  EXPECT_EQ(combo.items[0].data, "0");
}

TEST(ComboBoxDescription, ReadsItemsInOrderAndValidatesTheirTexts) {
  CQRINOrmelComboBox combo;
  // The texts are given as raw bytes: the first is valid multi-byte UTF-8 and must come through
  // unchanged, while the second ends in 0xFF, a byte that UTF-8 never uses.
  ParseInto(combo,
            "<ComboBox name=\"IDC_CB_CH\" selectedindex=\"2\">"
            "<Item text=\"\xE3\x83\x81\xE3\x83\xA3\xE3\x83\xB3\xE3\x83\x8D\xE3\x83\xAB 0\" data=\"0x10\"/>"
            "<Item text=\"bad\xFF\" data=\"16\"/><Item/></ComboBox>");
  EXPECT_EQ(combo.GetName(), "IDC_CB_CH");
  EXPECT_EQ(combo.selectedindex, 2);
  ASSERT_EQ(combo.items.size(), 3u);
  EXPECT_EQ(combo.items[0].text, "\xE3\x83\x81\xE3\x83\xA3\xE3\x83\xB3\xE3\x83\x8D\xE3\x83\xAB 0");
  // Item data stays the text that was written. It is turned into a number only when GetItemData or
  // FindItemByData asks for it.
  EXPECT_EQ(combo.items[0].data, "0x10");
  // The invalid byte is replaced by one question mark and the item is kept, so the positions of
  // the items after it do not shift.
  EXPECT_EQ(combo.items[1].text, "bad?");
  EXPECT_EQ(combo.items[2].text, "");
  EXPECT_EQ(combo.items[2].data, "0");
}

// A lower-case "0x" selects hexadecimal; anything else is read as decimal up to the first
// character that does not fit. So "0X10" stops after its 0, "7 apples" gives 7 and "abc" gives 0.
// The result is unsigned, which lets "0xffffffff" keep its full value.
TEST(ComboBoxDescription, ItemDataFollowsTheHexRule) {
  struct Case {
    const char* data;
    uint32_t value;
  } cases[] = {{"0x10", 16}, {"0X10", 0},     {"16", 16},
               {"abc", 0},   {"7 apples", 7}, {"0xffffffff", 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    CQRINOrmelComboBox::Item item;
    item.data = c.data;
    EXPECT_EQ(CQRINOrmelComboBox::GetItemData(item), c.value) << c.data;
  }
}

TEST(ComboBoxDescription, FindItemByDataFindsTheFirstEqualNumber) {
  CQRINOrmelComboBox combo;
  ParseInto(combo, R"(<ComboBox>
      <Item text="a" data="5"/><Item text="b" data="0x10"/><Item text="c" data="16"/>
      <Item text="d" data="0x80000000"/><Item text="e" data="-1"/></ComboBox>)");
  // Turns the returned iterator into an index. A miss would give 5, the number of items, so the
  // result must not be used as an index unchecked.
  auto position = [&](int value) { return std::distance(combo.items.cbegin(), combo.FindItemByData(value)); };
  EXPECT_EQ(position(5), 0);
  // Both "0x10" and "16" have the value 16, and the earlier item at index 1 wins.
  EXPECT_EQ(position(16), 1);
  EXPECT_EQ(position(-1), 4);
  EXPECT_EQ(position(0), 3);  // beyond 32 signed bits counts as 0
  EXPECT_EQ(combo.FindItemByData(99), combo.items.end());
}

// The search text is compared with the data attribute character by character, with no conversion
// and no folding of case. That is why "16" finds the second item, although the first has the text
// "16" and a data value equal to 16.
TEST(ComboBoxDescription, FindItemByTextComparesTheDataTexts) {
  CQRINOrmelComboBox combo;
  ParseInto(combo, R"(<ComboBox>
      <Item text="16" data="0x10"/><Item text="sixteen" data="16"/><Item text="P0" data="P0_0"/></ComboBox>)");
  EXPECT_EQ(combo.FindItemByText("16"), combo.items.begin() + 1);
  EXPECT_EQ(combo.FindItemByText("0x10"), combo.items.begin());
  EXPECT_EQ(combo.FindItemByText("sixteen"), combo.items.end());
  EXPECT_EQ(combo.FindItemByText("p0_0"), combo.items.end());
  EXPECT_EQ(combo.FindItemByText("P0"), combo.items.end());
  EXPECT_EQ(combo.FindItemByText("P0_0"), combo.items.begin() + 2);
}

TEST(SpinBoxDescription, NormalizesEditTextsIntoTheRange) {
  // The lower bound of 1 makes texts without a usable number visible: they count as 0 and are
  // raised to 1.
  CQRINOrmelSpinBox mask;
  ParseInto(mask, R"(<SpinBox lower="1" upper="63"/>)");
  CQRINOrmelSpinBox eight;
  ParseInto(eight, R"(<SpinBox lower="0" upper="100"><Accel inc="8"/></SpinBox>)");
  // A step of 0 must leave the number as it is, without rounding: 13 stays 13.
  CQRINOrmelSpinBox unstepped;
  ParseInto(unstepped, R"(<SpinBox lower="0" upper="100"><Accel inc="0"/></SpinBox>)");
  // The upper bound is stored as -1 but acts as an unsigned number here, 4294967295, so the whole
  // 32-bit range is open.
  CQRINOrmelSpinBox wide;
  ParseInto(wide, R"(<SpinBox lower="0" upper="-1"><Accel inc="7"/></SpinBox>)");
  // The text loses outer blanks and leading zeros, is read as an unsigned 32-bit number, rounded
  // up to a multiple of the step and held within the bounds. With step 8, "13" gives 16, while
  // "99" goes to 104 and is cut to 100. A minus sign wraps around, so "-5" becomes 4294967291 and
  // ends at 63. More than ten remaining characters count as 0, whereas ten digits that are too
  // large, as in "9999999999", stop at 4294967295.
  struct Case {
    const CQRINOrmelSpinBox* spin;
    const char* text;
    uint32_t number;
  } cases[] = {
      {&mask, " 007 ", 7},
      {&mask, "0", 1},
      {&mask, "", 1},
      {&mask, "abc", 1},
      {&mask, "12345678901", 1},
      {&mask, "64", 63},
      {&mask, "-5", 63},
      {&mask, "+5", 5},
      {&mask, "5x", 5},
      {&mask, "00000000000042", 42},
      {&mask, "\t9\r\n", 9},
      // Blanks that the leading zeros leave in front are skipped as a stream
      // extraction skips them; a blank after the sign is no digit.
      {&mask, "0 7", 7},
      {&mask, "00\t12", 12},
      {&mask, "0 \v\f 9", 9},
      {&mask, "0 7 8", 7},
      {&mask, "0 +5", 5},
      {&mask, "0 -5", 63},
      {&mask, "0 - 5", 1},
      {&mask, "0 x", 1},
      {&mask, "0          7", 1},  // eleven characters after the zero: "0"
      {&eight, "13", 16},
      {&eight, "99", 100},
      {&eight, "16", 16},
      {&eight, "0", 0},
      {&unstepped, "13", 13},
      {&wide, "9999999999", 4294967295u},
      {&wide, "4294967290", 4294967292u},
      {&wide, "4294967294", 4294967295u},  // the next multiple of 7 lies beyond 32 bits
      {&wide, "-0", 0},
      {&wide, "-1", 4294967295u},
  };
  for (const Case& c : cases) EXPECT_EQ(c.spin->NormalizeNumber(c.text), c.number) << '"' << c.text << '"';
}
