/*
 * The tests cover the tree of elements that an XML description is turned into. A factory maps tags
 * to element classes, Parse fills an element and adds its recognised children under a key, and
 * lookups such as FindChild and FindControl walk the result by those keys. Keys are unique within
 * one parent, so the first element with a key stays and later ones are dropped. Ownership is the
 * other theme: a parent deletes its children, while a UIContainer merely refers to elements that
 * live elsewhere.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/ormel/category.h"
#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/other.h"
#include "model/ormel/parameter.h"
#include "model/ormel/radio_button.h"
#include "model/ormel/range.h"
#include "model/ormel/settings.h"
#include "model/ormel/spin_box.h"
#include "model/ormel/text_box.h"
#include "model/ormel/ui_container.h"
#include "xml_fixture.h"

using namespace ORMEL;
using model_test::XmlNode;

namespace {

// Parse is called directly on a category, so the tag of the outermost node does not pass through
// the factory. The document is gone on return; the tree has to stand on its own.
std::unique_ptr<CQRINOrmelCategory> ParseCategory(const char* xml) {
  XmlNode doc(xml);
  auto category = std::make_unique<CQRINOrmelCategory>();
  category->Parse(doc.node(), nullptr);
  return category;
}

}  // namespace

TEST(ElementFactory, FoldsCaseAndKnowsOnlyTheVocabulary) {
  struct Case {
    const char* tag;
    // Lambdas without captures convert to plain function pointers, which lets the table carry a
    // type check for each tag.
    bool (*kind)(CQRINOrmelElement&);
  } cases[] = {
      {"Category", [](CQRINOrmelElement& e) { return e.AsCategory() != nullptr; }},
      {"subcategory", [](CQRINOrmelElement& e) { return e.AsCategory() != nullptr; }},
      {"parameter", [](CQRINOrmelElement& e) { return e.AsParameter() != nullptr; }},
      {"SPINBOX", [](CQRINOrmelElement& e) { return e.AsSpinBox() != nullptr; }},
      {"TextBox", [](CQRINOrmelElement& e) { return e.AsTextBox() != nullptr; }},
      {"radiobutton", [](CQRINOrmelElement& e) { return e.AsRadioButton() != nullptr; }},
      {"CheckBox", [](CQRINOrmelElement& e) { return e.AsCheckBox() != nullptr; }},
      {"comboBox", [](CQRINOrmelElement& e) { return e.AsComboBox() != nullptr; }},
      {"OTHER", [](CQRINOrmelElement& e) { return e.AsOther() != nullptr; }},
      {"range", [](CQRINOrmelElement& e) { return e.AsRange() != nullptr; }},
  };
  for (const Case& c : cases) {
    // CreateElement returns a raw pointer that the caller owns until a parent accepts it, so it
    // goes straight into a unique_ptr.
    std::unique_ptr<CQRINOrmelElement> element(CQRINOrmelElement::CreateElement(c.tag));
    ASSERT_NE(element, nullptr) << c.tag;
    EXPECT_TRUE(c.kind(*element)) << c.tag;
    EXPECT_EQ(element->AsSettings(), nullptr) << c.tag;
  }
  // Case is folded, but the tag must match in full: a plural or an extra letter is unknown.
  // Settings has a class but cannot be made here, and Accel and Item are read by their own
  // controls. An unknown or null tag gives null, not an exception.
  for (const char* tag : {"Parameters", "<xmlattr>", "", "Settings", "Categoryx", "Accel", "Item"})
    EXPECT_EQ(CQRINOrmelElement::CreateElement(tag), nullptr) << tag;
  EXPECT_EQ(CQRINOrmelElement::CreateElement(nullptr), nullptr);
}

// Each query returns the object itself or null, so callers can test and convert in one step.
// Settings does not pass as a category.
TEST(ElementTypeQueries, AnswerOnlyTheirOwnKind) {
  CQRINOrmelSpinBox spin;
  EXPECT_EQ(spin.AsSpinBox(), &spin);
  EXPECT_EQ(spin.AsCheckBox(), nullptr);
  EXPECT_EQ(spin.AsCategory(), nullptr);
  EXPECT_EQ(spin.AsParameter(), nullptr);
  CQRINOrmelSettings settings;
  EXPECT_EQ(settings.AsSettings(), &settings);
  EXPECT_EQ(settings.AsCategory(), nullptr);
  CQRINOrmelParameter parameter;
  EXPECT_EQ(parameter.AsParameter(), &parameter);
  EXPECT_EQ(parameter.AsOther(), nullptr);
}

TEST(Category, ReadsKnownChildrenAndSkipsOthers) {
  auto category = ParseCategory(R"(
    <Category name="Top">
      <parameter symbol="CFG_A">one</parameter>
      <Parameters symbol="CFG_B">two</Parameters>
      <Unknown name="X"/>
      <SubCategory name="Inner"><Parameter symbol="CFG_C">three</Parameter></SubCategory>
    </Category>)");
  EXPECT_EQ(category->GetName(), "Top");
  EXPECT_EQ(category->GetParent(), nullptr);
  // Two of the four child tags are known. An unknown tag is skipped with its contents, so CFG_B
  // cannot be found, and reading continues with the next sibling.
  ASSERT_EQ(category->GetChildren().size(), 2u);
  CQRINOrmelElement* a = category->FindChild("CFG_A");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->AsParameter(), nullptr);
  EXPECT_EQ(a->GetValue(), "one");
  EXPECT_EQ(a->GetParent(), category.get());
  EXPECT_EQ(category->FindChild("CFG_B"), nullptr);
  CQRINOrmelElement* inner = category->FindChild("Inner");
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(inner->FindChild("CFG_C"), nullptr);
  EXPECT_EQ(inner->FindChild("CFG_C")->GetValue(), "three");
}

TEST(Category, FirstOfEqualKeysWinsWithItsSubtree) {
  auto category = ParseCategory(R"(
    <Category name="Top">
      <Category name="A"><Parameter symbol="FIRST">1</Parameter></Category>
      <Category name="A"><Parameter symbol="SECOND">2</Parameter></Category>
      <Other name="o1"/><Other name="o2"/>
      <Category><Parameter symbol="NAMELESS1"/></Category>
      <SubCategory><Parameter symbol="NAMELESS2"/></SubCategory>
    </Category>)");
  CQRINOrmelElement* a = category->FindChild("A");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a->FindChild("FIRST"), nullptr);
  // The second A is dropped together with its parameter; equal keys do not lead to merged
  // subtrees.
  EXPECT_EQ(a->FindChild("SECOND"), nullptr);
  // Other never reads its name, so both share the empty key with the nameless
  // categories; only the first of them stays.
  ASSERT_EQ(category->GetChildren().size(), 2u);
  CQRINOrmelElement* empty = category->FindChild("");
  ASSERT_NE(empty, nullptr);
  // Document order decides who holds the empty key. The first Other comes before the nameless
  // categories, so it stays and they are dropped.
  EXPECT_NE(empty->AsOther(), nullptr);
}

TEST(Parameter, TakesItsTextOnlyWithoutChildElements) {
  auto category = ParseCategory(R"(
    <Category name="Top">
      <Parameter symbol="CFG_TEXT" alias="Text">  some text  </Parameter>
      <Parameter symbol="CFG_ATTR_ONLY" alias="a">value</Parameter>
      <Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="1"/></Parameter>
      <Parameter>nameless</Parameter>
    </Category>)");
  auto* text = category->FindChild("CFG_TEXT")->AsParameter();
  ASSERT_NE(text, nullptr);
  // The blanks around the text are trimmed, while the one between the words is kept.
  EXPECT_EQ(text->GetValue(), "some text");
  EXPECT_EQ(text->GetAlias(), "Text");
  // The attribute entry alone does not count as a child element.
  EXPECT_EQ(category->FindChild("CFG_ATTR_ONLY")->GetValue(), "value");
  auto* intno = category->FindChild("CFG_INTNO")->AsParameter();
  // A parameter that holds a control has an empty value; the control is found among its children
  // under its own name.
  EXPECT_EQ(intno->GetValue(), "");
  EXPECT_EQ(intno->GetAlias(), "");
  ASSERT_EQ(intno->GetChildren().size(), 1u);
  ASSERT_NE(intno->FindChild("IDC_ED_INTNO"), nullptr);
  EXPECT_NE(intno->FindChild("IDC_ED_INTNO")->AsSpinBox(), nullptr);
  EXPECT_EQ(category->FindChild("")->GetValue(), "nameless");
}

// The attributes of a node sit together in one entry of the property tree, and that entry is left
// out of the count. Text is not counted either, so two attributes, X, Y and some text give 2.
TEST(HasChildElements, CountsEverythingButTheAttributes) {
  XmlNode doc(R"(<P a="1" b="2"><X/><Y/>text</P>)");
  EXPECT_EQ(HasChildElements(doc.element()), 2u);
  XmlNode attributesOnly(R"(<P a="1">text</P>)");
  EXPECT_EQ(HasChildElements(attributesOnly.element()), 0u);
}

// The lookup has two stages, and a failure in either gives null: an unknown symbol, a control name
// that differs in one letter, or a parameter such as CFG_TEXT that has text but no controls.
TEST(FindControl, LooksUpSymbolThenControlName) {
  auto category = ParseCategory(R"(
    <Category name="Core0">
      <Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO"/></Parameter>
      <Parameter symbol="CFG_TEXT">plain</Parameter>
    </Category>)");
  CQRINOrmelElement* spin = category->FindControl("CFG_INTNO", "IDC_ED_INTNO");
  ASSERT_NE(spin, nullptr);
  EXPECT_NE(spin->AsSpinBox(), nullptr);
  EXPECT_EQ(category->FindControl("CFG_INTNO", "IDC_ED_INTNQ"), nullptr);
  EXPECT_EQ(category->FindControl("CFG_MISSING", "IDC_ED_INTNO"), nullptr);
  EXPECT_EQ(category->FindControl("CFG_TEXT", "IDC_ED_INTNO"), nullptr);
}

TEST(Other, ReadsNothingOfItsNode) {
  XmlNode doc(R"(<Other name="named"><Parameter symbol="CFG_X">1</Parameter></Other>)");
  CQRINOrmelOther other;
  CQRINOrmelCategory parent;
  other.Parse(doc.node(), &parent);
  EXPECT_EQ(other.GetName(), "");
  // Even the parent passed to Parse is not recorded, so code must not climb the tree from such an
  // element.
  EXPECT_EQ(other.GetParent(), nullptr);
  EXPECT_TRUE(other.GetChildren().empty());
}

// Each bound falls back to 0 on its own. 99999999999 does not fit into 32 bits and gives 0, not
// the largest value, while the 7 beside it is still read. "5x" is rejected as a whole and does not
// count as 5.
TEST(Range, ReadsDecimalBoundsWithDefaults) {
  struct Case {
    const char* xml;
    const char* name;
    int32_t lower, upper;
  } cases[] = {
      {R"(<Range name="R" lower="-3" upper=" 12 "/>)", "R", -3, 12},
      {R"(<Range lower="0x10" upper="5x"/>)", "", 0, 0},
      {R"(<Range name="big" lower="99999999999" upper="7"/>)", "big", 0, 7},
  };
  for (const Case& c : cases) {
    XmlNode doc(c.xml);
    CQRINOrmelRange range;
    range.Parse(doc.node(), nullptr);
    EXPECT_EQ(range.GetName(), c.name) << c.xml;
    EXPECT_EQ(range.GetLower(), c.lower) << c.xml;
    EXPECT_EQ(range.GetUpper(), c.upper) << c.xml;
  }
}

TEST(Element, ClearDeletesTheWholeSubtree) {
  auto category = ParseCategory(R"(
    <Category name="Top">
      <Category name="A"><Category name="B"><Parameter symbol="C">x</Parameter></Category></Category>
      <Parameter symbol="D">y</Parameter>
    </Category>)");
  ASSERT_EQ(category->GetChildren().size(), 2u);
  // Clear works through the nested levels as well and leaves the category itself usable: a later
  // lookup answers null.
  category->Clear();
  EXPECT_TRUE(category->GetChildren().empty());
  EXPECT_EQ(category->FindChild("A"), nullptr);
}

TEST(Element, AddChildRefusesATakenKey) {
  CQRINOrmelCategory category;
  auto* first = new CQRINOrmelParameter();
  auto* second = new CQRINOrmelParameter();
  EXPECT_TRUE(category.AddChild({"K", first}));
  EXPECT_FALSE(category.AddChild({"K", second}));
  EXPECT_EQ(category.FindChild("K"), first);
  // AddChild takes ownership only when it returns true. The refused element still belongs to the
  // caller and has to be deleted here, whereas deleting first as well would free it twice, because
  // the category does that.
  delete second;
}

// The elements are local variables, so the container must never delete what it holds; Clear just
// forgets the pointers. Add and Insert follow the same rule and refuse a taken name without
// replacing its element. The name is what counts: the refused element is accepted under another
// one.
TEST(UIContainer, KeepsTheFirstElementOfAName) {
  CQRINOrmelSpinBox first;
  CQRINOrmelSpinBox second;
  CQRINOrmelUIContainer map;
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_TRUE(map.Add("IDC_ED_INTNO", &first));
  EXPECT_FALSE(map.Add("IDC_ED_INTNO", &second));
  EXPECT_FALSE(map.Insert({"IDC_ED_INTNO", &second}));
  EXPECT_TRUE(map.Insert({"IDC_ED_IMASK", &second}));
  EXPECT_EQ(map.Find("IDC_ED_INTNO"), &first);
  EXPECT_EQ(map.Find("IDC_ED_IMASK"), &second);
  EXPECT_EQ(map.Find("IDC_CB_CH"), nullptr);
  EXPECT_EQ(map.GetCount(), 2u);
  map.Clear();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.Find("IDC_ED_INTNO"), nullptr);
}
