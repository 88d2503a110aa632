/*
 * Checks how a chip entry in XML becomes a CQRINOrmelChipDual: its counts, file lists, targets and
 * cores. Most tests parse the shared kChip text into a fresh object and compare its fields; the
 * others use a short entry of their own or no XML at all. The repeated elements in kChip matter,
 * because the class treats repeats differently by kind: a first value stays, a later one replaces
 * it, or lists add up.
 */
#include "model/ormel/chip_dual.h"

#include <gtest/gtest.h>

#include <vector>

#include "xml_fixture.h"

using namespace ORMEL;
using model_test::XmlNode;

namespace {

// Each oddity here is checked by a test below: uart given twice, an empty peripheral, repeated
// CopyFiles, an empty file name, numbers in several notations and an unknown element. Changing one
// value can therefore break several tests.
const char kChip[] = R"(
<chip name="TZ2100">
  <peripheral uart="2" gpio="1" ether="1"/>
  <peripheral uart="3" pin="144"/>
  <peripheral/>
  <CopyFiles><file>old.c</file></CopyFiles>
  <CopyFiles><file>a.c</file><file>b.h</file></CopyFiles>
  <ScriptFiles><file>kernel.lua</file><other>skip</other><file/></ScriptFiles>
  <target name="board">
    <init-project>board.pkx</init-project>
    <CopyFiles><file>first.ld</file></CopyFiles>
    <CopyFiles><file>board.ld</file></CopyFiles>
  </target>
  <target name="-"/>
  <port>tz2100_gpio.xml</port>
  <Core name="Core0">
    <flash location="0x0" size="0x100000"/>
    <sram location="0x20000000" size="1M"/>
    <CopyFiles><file>c0a.c</file></CopyFiles>
    <CopyFiles><file>c0b.c</file></CopyFiles>
    <ScriptFiles><file>c0.lua</file></ScriptFiles>
    <linker target="rom" code_start="0x100" code_end="4096" data_start="0X10" data_end="x"/>
    <linker/>
  </Core>
  <Core name="Core1">
    <flash location="1" size="2"/>
    <flash location="3" size="0X10"/>
  </Core>
  <unknown/>
</chip>)";

// Turns the list into plain strings so that one comparison checks content, order and length
// together.
std::vector<std::string> Texts(const std::vector<CString>& list) {
  std::vector<std::string> texts;
  for (const CString& text : list) texts.push_back(text.str());
  return texts;
}

using Strings = std::vector<std::string>;

}  // namespace

// uart is 2 in the first peripheral element and 3 in the second, and 2 stays. The second element
// still adds pin, so the rule holds for each name and not for the whole element.
TEST(ChipDual, ReadsCountsFirstNameWins) {
  XmlNode doc(kChip);
  CQRINOrmelChipDual chip;
  CQRINOrmelChipDual parent;
  chip.Parse(doc.node(), &parent);
  EXPECT_EQ(chip.GetName(), "TZ2100");
  EXPECT_EQ(chip.GetParent(), &parent);
  EXPECT_EQ(chip.AsOther(), &chip);
  const std::map<CString, int> expected = {{"uart", 2}, {"gpio", 1}, {"ether", 1}, {"pin", 144}};
  EXPECT_EQ(chip.peripherals, expected);
  EXPECT_EQ(chip.port, "tz2100_gpio.xml");
}

// Blanks around the number are accepted, so " 3 " gives 3, but "0x1" gives 0: counts do not follow
// the hex rule of the memory areas. A name with a bad count stays in the map with 0.
TEST(ChipDual, ANonNumericCountIsZero) {
  XmlNode doc(R"(<chip name="X"><peripheral uart="two" gpio=" 3 " ether="0x1" pin="3x" spi="1 2"/></chip>)");
  CQRINOrmelChipDual chip;
  chip.Parse(doc.node(), nullptr);
  // Leading digits are not enough: the whole text must be the number.
  const std::map<CString, int> expected = {{"uart", 0}, {"gpio", 3}, {"ether", 0}, {"pin", 0}, {"spi", 0}};
  EXPECT_EQ(chip.peripherals, expected);
}

// The chip's second CopyFiles drops old.c, while Core0 keeps c0a.c and c0b.c from its two. In
// ScriptFiles the element named other is skipped, but an empty file element still adds an empty
// name.
TEST(ChipDual, ChipListsAreReplacedCoreListsAddUp) {
  XmlNode doc(kChip);
  CQRINOrmelChipDual chip;
  chip.Parse(doc.node(), nullptr);
  EXPECT_EQ(Texts(chip.copyFiles), (Strings{"a.c", "b.h"}));
  EXPECT_EQ(Texts(chip.scriptFiles), (Strings{"kernel.lua", ""}));
  // Stops the test here if the count is wrong, since the next lines index into cores.
  ASSERT_EQ(chip.cores.size(), 2u);
  EXPECT_EQ(Texts(chip.cores[0].copyFiles), (Strings{"c0a.c", "c0b.c"}));
  EXPECT_EQ(Texts(chip.cores[0].scriptFiles), (Strings{"c0.lua"}));
}

// A target's own CopyFiles follow the chip's rule: board.ld replaces first.ld. The target named
// "-" is kept like any other, with its missing parts empty.
TEST(ChipDual, ReadsTargetsInDocumentOrder) {
  XmlNode doc(kChip);
  CQRINOrmelChipDual chip;
  chip.Parse(doc.node(), nullptr);
  ASSERT_EQ(chip.targets.size(), 2u);
  EXPECT_EQ(chip.targets[0].name, "board");
  EXPECT_EQ(chip.targets[0].initProject, "board.pkx");
  EXPECT_EQ(Texts(chip.targets[0].copyFiles), (Strings{"board.ld"}));
  EXPECT_EQ(chip.targets[1].name, "-");
  EXPECT_EQ(chip.targets[1].initProject, "");
  EXPECT_TRUE(chip.targets[1].copyFiles.empty());
}

// Only a lower-case 0x marks a hex number: 0x100000 gives 1048576, while "0X10" gives 0. Other
// text is read as decimal up to the first character that does not fit, so "1M" gives 1 and "x"
// gives 0. An empty linker element still makes an entry.
TEST(ChipDual, ReadsMemoryAreasAndLinkersByTheHexRule) {
  XmlNode doc(kChip);
  CQRINOrmelChipDual chip;
  chip.Parse(doc.node(), nullptr);
  const CQRINOrmelChipDual::Core& core0 = chip.cores[0];
  EXPECT_EQ(core0.name, "Core0");
  EXPECT_EQ(core0.flashLocation, 0u);
  EXPECT_EQ(core0.flashSize, 1048576u);
  EXPECT_EQ(core0.sramLocation, 0x20000000u);
  EXPECT_EQ(core0.sramSize, 1u);
  ASSERT_EQ(core0.linkers.size(), 2u);
  EXPECT_EQ(core0.linkers[0].target, "rom");
  EXPECT_EQ(core0.linkers[0].code_start, 0x100u);
  EXPECT_EQ(core0.linkers[0].code_end, 4096u);
  EXPECT_EQ(core0.linkers[0].data_start, 0u);
  EXPECT_EQ(core0.linkers[0].data_end, 0u);
  EXPECT_EQ(core0.linkers[1].target, "");
  EXPECT_EQ(core0.linkers[1].code_start, 0u);
  // A second flash overwrites the first.
  const CQRINOrmelChipDual::Core& core1 = chip.cores[1];
  EXPECT_EQ(core1.flashLocation, 3u);
  // The size 2 of the first flash is gone although the second one's "0X10" reads as 0.
  EXPECT_EQ(core1.flashSize, 0u);
  EXPECT_EQ(core1.sramLocation, 0u);
  EXPECT_TRUE(core1.linkers.empty());
}

TEST(ChipDual, ClearEmptiesEverythingNameAndPortIncluded) {
  XmlNode doc(kChip);
  CQRINOrmelChipDual chip;
  chip.Parse(doc.node(), nullptr);
  chip.Clear();
  EXPECT_EQ(chip.GetName(), "");
  EXPECT_EQ(chip.port, "");
  EXPECT_TRUE(chip.peripherals.empty());
  EXPECT_TRUE(chip.targets.empty());
  EXPECT_TRUE(chip.copyFiles.empty());
  EXPECT_TRUE(chip.scriptFiles.empty());
  EXPECT_TRUE(chip.cores.empty());
  // A chip whose entry names no port then has none, not the previous chip's.
  XmlNode next(R"(<chip name="Other"><peripheral uart="1"/></chip>)");
  chip.Parse(next.node(), nullptr);
  EXPECT_EQ(chip.GetName(), "Other");
  EXPECT_EQ(chip.port, "");
}

TEST(ChipDual, DefaultPeripheralsOfAnUnlistedChip) {
  CQRINOrmelChipDual chip;
  chip.SetDefaultPeripherals();
  const std::map<CString, int> expected = {{"pin", 256}, {"uart", 4}};
  EXPECT_EQ(chip.peripherals, expected);
  EXPECT_TRUE(chip.cores.empty());
  EXPECT_TRUE(chip.targets.empty());
  EXPECT_TRUE(chip.copyFiles.empty());
  EXPECT_TRUE(chip.scriptFiles.empty());
  // Existing counts are overwritten, others stay.
  chip.peripherals["uart"] = 2;
  chip.peripherals["gpio"] = 1;
  chip.SetDefaultPeripherals();
  const std::map<CString, int> overwritten = {{"pin", 256}, {"uart", 4}, {"gpio", 1}};
  EXPECT_EQ(chip.peripherals, overwritten);
}

// With two targets of the same name the first is found. A name that matches none, also when only
// the case differs as in "Board", gives a target that carries the requested name and nothing else.
TEST(ChipDual, GetTargetAnswersACopyOrANameOnlyTarget) {
  XmlNode doc(R"(<chip><target name="board"><init-project>b.pkx</init-project></target>
                   <target name="board"><init-project>second.pkx</init-project></target></chip>)");
  CQRINOrmelChipDual chip;
  chip.Parse(doc.node(), nullptr);
  EXPECT_EQ(chip.GetTarget("board").initProject, "b.pkx");
  const CQRINOrmelChipDual::Target none = chip.GetTarget("-");
  EXPECT_EQ(none.name, "-");
  EXPECT_EQ(none.initProject, "");
  EXPECT_TRUE(none.copyFiles.empty());
  EXPECT_EQ(chip.GetTarget("Board").name, "Board");
  EXPECT_EQ(chip.GetTarget("Board").initProject, "");
}

TEST(ChipDual, FindCoreComparesExactly) {
  XmlNode doc(kChip);
  CQRINOrmelChipDual chip;
  chip.Parse(doc.node(), nullptr);
  ASSERT_NE(chip.FindCore("Core1"), chip.cores.end());
  // The distance from begin() is the core's index; the check above makes sure that the iterator is
  // not end().
  EXPECT_EQ(chip.FindCore("Core1") - chip.cores.begin(), 1);
  EXPECT_EQ(chip.FindCore("core0"), chip.cores.end());
  EXPECT_EQ(chip.FindCore("Core0 "), chip.cores.end());
}
