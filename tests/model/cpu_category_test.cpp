/*
 * The tests build an MPCore category from XML and check which of its children can be reached as
 * cores, then what a single core offers. Parsing turns suitable child categories into core objects
 * and leaves the others as plain categories, and GetCore and GetCoreCount then search those
 * children by name. A core in turn gathers the controls of its page in a map on the first call of
 * GetControlMap. The map points into the element tree, so the lifetimes of tree, cores and map
 * entries are tied together, which the Clear tests cover.
 */
#include <gtest/gtest.h>

#include <boost/property_tree/exceptions.hpp>
#include <memory>

#include "model/ormel/check_box.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/mpcore.h"
#include "model/ormel/spin_box.h"
#include "xml_fixture.h"

using namespace ORMEL;
using model_test::XmlNode;

namespace {

// The object is created on the heap because its children keep a pointer to it as their parent, so
// its address must not change. Cores obtained from it belong to its tree; a test has to hold the
// returned pointer for as long as it uses them.
std::unique_ptr<CQRINOrmelMPCore> ParseMPCore(const std::string& children) {
  XmlNode doc("<Category name=\"MPCore\">" + children + "</Category>");
  auto mpcore = std::make_unique<CQRINOrmelMPCore>();
  mpcore->Parse(doc.node(), nullptr);
  return mpcore;
}

// Four parameters, of which three hold a control that the core page looks for. The fourth has
// plain text, so the core has four children but three map entries.
const char kCore0[] = R"(
<Category name="Core0" CoreName="Cortex-A9 #0" CoreID="3" Dir="core0">
  <Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="32" upper="1019"/></Parameter>
  <Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK" lower="1" upper="31"><Accel inc="2"/></SpinBox></Parameter>
  <Parameter symbol="CFG_LOWPOWER_SLEEP"><CheckBox name="IDC_CHK_SLEEP" checked="true"/></Parameter>
  <Parameter symbol="CFG_OTHER">x</Parameter>
</Category>)";

}  // namespace

// Counting starts at "Core0" and stops at the first number without a match, so a gap hides what
// follows: Core0, Core1, Core3 gives 2. Names must match exactly, which excludes "Core01", "core0"
// and a name with blanks. A repeated Core0 counts once because children have unique keys.
TEST(MPCore, CountsTheRunOfCoresFromCoreZero) {
  struct Case {
    const char* children;
    int count;
  } cases[] = {
      {R"(<Category name="Core0"/><Category name="Core1"/><Category name="Common"/>)", 2},
      {R"(<Category name="Core1"/><Category name="Core2"/>)", 0},
      {R"(<Category name="Core0"/><Category name="Core0"/>)", 1},
      {R"(<Category name=" Core0 "/>)", 0},
      {R"(<Category name="Core0"/><Category name="Core01"/><Category name="Core"/>)", 1},
      {R"(<Category name="Core0"/><Category name="Core1"/><Category name="Core3"/>)", 2},
      {R"(<category name="Core0"/>)", 0},
      {R"(<Category name="core0"/>)", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    auto mpcore = ParseMPCore(c.children);
    EXPECT_EQ(mpcore->GetCoreCount(), c.count) << c.children;
    for (int i = 0; i < c.count; ++i) EXPECT_NE(mpcore->GetCore(i), nullptr) << c.children << " " << i;
    // Valid indexes run from 0 to the count minus one. The index just past the end and a negative
    // one answer null, so callers can probe without asking for the count first.
    EXPECT_EQ(mpcore->GetCore(c.count), nullptr) << c.children;
    EXPECT_EQ(mpcore->GetCore(-1), nullptr) << c.children;
  }
}

TEST(MPCore, KeepsUnreachableCoresAndPlainCategoriesAsChildren) {
  auto mpcore = ParseMPCore(R"(<Category name="Core0"/><Category name="Common" CoreID="9"/>
      <Category name=" Core1 "/><category name="Core2"/><Parameter symbol="CFG_X">x</Parameter>)");
  EXPECT_EQ(mpcore->GetName(), "MPCore");
  EXPECT_EQ(mpcore->AsCategory(), mpcore.get());
  ASSERT_EQ(mpcore->GetChildren().size(), 5u);
  // The blanks do not prevent this child from becoming a core object, but they remain part of its
  // key. GetCore looks for "Core1" and so never reaches it.
  EXPECT_NE(dynamic_cast<CQRINOrmelCortexA*>(mpcore->FindChild(" Core1 ")), nullptr);
  CQRINOrmelElement* common = mpcore->FindChild("Common");
  ASSERT_NE(common, nullptr);
  // A CoreID attribute does not make a category a core.
  EXPECT_EQ(dynamic_cast<CQRINOrmelCortexA*>(common), nullptr);
  EXPECT_NE(common->AsCategory(), nullptr);
  // A lower-case tag goes through the factory: a plain category.
  EXPECT_EQ(dynamic_cast<CQRINOrmelCortexA*>(mpcore->FindChild("Core2")), nullptr);
  // A child with the key "Core2" does exist, but it is a plain category, so finding the name is
  // not enough for GetCore.
  EXPECT_EQ(mpcore->GetCore(2), nullptr);
  EXPECT_EQ(mpcore->GetCoreCount(), 1);
}

// A nameless child category makes Parse throw, and the exception leaves ParseMPCore before it can
// return, so even the valid Core0 is lost to the caller. The message is checked for the path as
// well, because that tells which attribute was missing.
TEST(MPCore, ACategoryWithoutANameFailsTheWholeCategory) {
  try {
    ParseMPCore(R"(<Category name="Core0"/><Category CoreID="1"/><Category name="Core1"/>)");
    FAIL() << "no error";
  } catch (const boost::property_tree::ptree_bad_path& e) {
    EXPECT_NE(std::string(e.what()).find("No such node"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("<xmlattr>.name"), std::string::npos) << e.what();
  }
}

TEST(MPCore, ClearLeavesNoCores) {
  auto mpcore = ParseMPCore(R"(<Category name="Core0"/><Category name="Core1"/>)");
  ASSERT_EQ(mpcore->GetCoreCount(), 2);
  mpcore->Clear();
  EXPECT_EQ(mpcore->GetCoreCount(), 0);
  // The core has gone with the children, so GetCore must answer null here and not a pointer it
  // returned earlier.
  EXPECT_EQ(mpcore->GetCore(0), nullptr);
  EXPECT_TRUE(mpcore->GetChildren().empty());
}

TEST(CortexA, ReadsItsAttributesAndChildren) {
  auto mpcore = ParseMPCore(kCore0);
  CQRINOrmelCortexA* core = mpcore->GetCore(0);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->GetName(), "Core0");
  EXPECT_EQ(core->GetCoreName(), "Cortex-A9 #0");
  // The ID comes from the attribute and is independent of the number in the name: this is Core0
  // with ID 3.
  EXPECT_EQ(core->GetCoreID(), 3);
  EXPECT_EQ(core->GetDir(), "core0");
  EXPECT_EQ(core->GetParent(), mpcore.get());
  EXPECT_EQ(core->AsCategory(), core);
  EXPECT_EQ(core->GetChildren().size(), 4u);
}

TEST(CortexA, AttributeDefaults) {
  auto mpcore = ParseMPCore(R"(<Category name="Core0" CoreID="0x3"/>)");
  CQRINOrmelCortexA* core = mpcore->GetCore(0);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->GetCoreName(), "");
  // CoreID is read as decimal, so "0x3" falls back to 0 and does not give 3.
  EXPECT_EQ(core->GetCoreID(), 0);
  EXPECT_EQ(core->GetDir(), "");
  EXPECT_TRUE(core->GetControlMap().IsEmpty());
}

TEST(CortexA, ControlMapHoldsTheCorePageDescriptions) {
  auto mpcore = ParseMPCore(kCore0);
  CQRINOrmelCortexA* core = mpcore->GetCore(0);
  CQRINOrmelUIContainer& map = core->GetControlMap();
  EXPECT_EQ(map.GetCount(), 3u);
  ASSERT_NE(map.Find("IDC_ED_INTNO"), nullptr);
  // The map holds the very element that sits in the tree, not a copy. A change to the description
  // shows in both, and the map entry is valid no longer than the element.
  EXPECT_EQ(map.Find("IDC_ED_INTNO"), core->FindControl("CFG_INTNO", "IDC_ED_INTNO"));
  EXPECT_EQ(map.Find("IDC_ED_INTNO")->AsSpinBox()->upper, 1019);
  EXPECT_EQ(map.Find("IDC_ED_IMASK")->AsSpinBox()->GetStep(), 2u);
  EXPECT_TRUE(map.Find("IDC_CHK_SLEEP")->AsCheckBox()->checked);
  // The second call answers the same map, filled once.
  EXPECT_EQ(&core->GetControlMap(), &map);
  EXPECT_EQ(core->GetControlMap().GetCount(), 3u);
}

TEST(CortexA, AFilledControlMapIsNotLookedUpAgain) {
  auto mpcore = ParseMPCore(R"(<Category name="Core0">
      <Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" upper="7"/></Parameter></Category>)");
  CQRINOrmelCortexA* core = mpcore->GetCore(0);
  // This call fills the map, so it has to come before the tree is extended below.
  ASSERT_EQ(core->GetControlMap().GetCount(), 1u);
  // A description the first call did not find, added to the tree afterwards,
  // stays out: the map is filled once.
  CQRINOrmelElement* parameter = CQRINOrmelElement::CreateElement("Parameter");
  XmlNode doc(R"(<Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK"/></Parameter>)");
  // Parse must run before AddChild, because the key passed there is the name that Parse takes from
  // the symbol attribute.
  parameter->Parse(doc.node(), core);
  ASSERT_TRUE(core->AddChild({parameter->GetName(), parameter}));
  // Shows that the new control can be found in the tree, so its absence from the map below can
  // only come from the map not being filled again.
  ASSERT_NE(core->FindControl("CFG_IMASK", "IDC_ED_IMASK"), nullptr);
  CQRINOrmelUIContainer& again = core->GetControlMap();
  EXPECT_EQ(again.GetCount(), 1u);
  EXPECT_EQ(again.Find("IDC_ED_IMASK"), nullptr);
  EXPECT_EQ(again.Find("IDC_ED_INTNO")->AsSpinBox()->upper, 7);
}

// The first control name ends in the digit 0 instead of the letter O. A control that is not found
// adds no entry, not even a null one, and does not stop the next one from being added.
TEST(CortexA, AMisspelledControlIsLeftOut) {
  auto mpcore = ParseMPCore(R"(<Category name="Core0">
      <Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTN0"/></Parameter>
      <Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK"/></Parameter></Category>)");
  CQRINOrmelUIContainer& map = mpcore->GetCore(0)->GetControlMap();
  EXPECT_EQ(map.GetCount(), 1u);
  EXPECT_EQ(map.Find("IDC_ED_INTNO"), nullptr);
  EXPECT_NE(map.Find("IDC_ED_IMASK"), nullptr);
}

TEST(CortexA, ClearEmptiesTheControlMapAndTheChildren) {
  auto mpcore = ParseMPCore(kCore0);
  CQRINOrmelCortexA* core = mpcore->GetCore(0);
  ASSERT_EQ(core->GetControlMap().GetCount(), 3u);
  core->Clear();
  EXPECT_TRUE(core->GetChildren().empty());
  // The map entries pointed to the deleted children, so Clear has to empty the map too. Asking for
  // it again finds no controls and leaves it empty.
  EXPECT_TRUE(core->GetControlMap().IsEmpty());
}
