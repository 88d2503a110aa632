/*
 * The tests follow the settings record of one processor core through its life: reset values,
 * construction from a parsed category, saving to and loading from a property tree, and copying.
 * Ranges come from the category and are not saved, whereas id, sleep and the exception list are. A
 * record is therefore restored by constructing it from its category first and calling Load
 * afterwards. The name belongs to the base class and follows its own rule: the derived copies and
 * Reset leave it untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/cpu/cpu_cortex_a.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/mpcore.h"
#include "xml_fixture.h"

using boost::property_tree::ptree;
using CPU::Vorel::CQRINCpuCortexA;
using Kernel::Vorel::CQRINExc;
using model_test::XmlNode;

namespace {

// The categories found in the result are part of its tree, so a test keeps the returned pointer
// while it works with them.
std::unique_ptr<ORMEL::CQRINOrmelMPCore> ParseMPCore(const std::string& children) {
  XmlNode doc("<Category name=\"MPCore\">" + children + "</Category>");
  auto mpcore = std::make_unique<ORMEL::CQRINOrmelMPCore>();
  mpcore->Parse(doc.node(), nullptr);
  return mpcore;
}

// The bounds, the IMASK step and the sleep flag differ from the reset values, for example 32 to
// 1019 against 0 to 127, so a field that was not taken over shows up. INTNO has no Accel on
// purpose, to cover the default step.
const char kCore1[] = R"(
<Category name="Core1">
  <Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="32" upper="1019"/></Parameter>
  <Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK" lower="2" upper="31"><Accel sec="0" inc="2"/></SpinBox></Parameter>
  <Parameter symbol="CFG_LOWPOWER_SLEEP"><CheckBox name="IDC_CHK_SLEEP" checked="true"/></Parameter>
</Category>)";

// Expects the four standard entries, numbered from 1 in this order. The size is asserted first
// because the loop indexes the vector; a failed assertion leaves this helper only, and the calling
// test goes on.
void ExpectResetExceptions(const std::vector<CQRINExc>& exceptions) {
  ASSERT_EQ(exceptions.size(), 4u);
  const char* types[] = {"Undefined instruction", "SVC", "Prefetch abort", "Data abort"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(exceptions[i].no, i + 1);
    EXPECT_EQ(exceptions[i].type, types[i]);
    EXPECT_EQ(exceptions[i].hdr, "");
    EXPECT_EQ(exceptions[i].atr, 0u);
    EXPECT_EQ(exceptions[i].hostFlagA, 1);
  }
}

void ExpectResetRanges(const CQRINCpuCortexA& core) {
  EXPECT_EQ(core.intnoLower, 0);
  EXPECT_EQ(core.intnoUpper, 127);
  EXPECT_EQ(core.intnoStep, 1);
  EXPECT_EQ(core.imaskLower, 1);
  EXPECT_EQ(core.imaskUpper, 63);
  EXPECT_EQ(core.imaskStep, 1);
}

}  // namespace

TEST(CoreRecord, DefaultsAreTheResetValues) {
  CQRINCpuCortexA core;
  EXPECT_EQ(core.name, "");
  EXPECT_EQ(core.id, "Core0");
  ExpectResetRanges(core);
  EXPECT_FALSE(core.sleep);
  ExpectResetExceptions(core.exceptions);
}

TEST(CoreRecord, TakesRangesAndSleepFromTheCategory) {
  auto mpcore = ParseMPCore(kCore1);
  // Without a Core0 the run of cores is empty, so this category is fetched by its key and cast.
  ORMEL::CQRINOrmelCortexA* category = dynamic_cast<ORMEL::CQRINOrmelCortexA*>(mpcore->FindChild("Core1"));
  ASSERT_NE(category, nullptr);
  CQRINCpuCortexA core(*category);
  EXPECT_EQ(core.id, "Core1");
  EXPECT_EQ(core.intnoLower, 32);
  EXPECT_EQ(core.intnoUpper, 1019);
  EXPECT_EQ(core.intnoStep, 1);  // the single default accel
  EXPECT_EQ(core.imaskLower, 2);
  EXPECT_EQ(core.imaskUpper, 31);
  EXPECT_EQ(core.imaskStep, 2);
  EXPECT_TRUE(core.sleep);
  // The category contributes nothing to the exceptions or to the base name; both stay as in a
  // default record.
  ExpectResetExceptions(core.exceptions);
  EXPECT_EQ(core.name, "");
}

TEST(CoreRecord, ACategoryWithoutControlsGivesTheResetValues) {
  auto mpcore = ParseMPCore(R"(<Category name="Core0"/>)");
  CQRINCpuCortexA core(*mpcore->GetCore(0));
  EXPECT_EQ(core.id, "Core0");
  ExpectResetRanges(core);
  EXPECT_FALSE(core.sleep);
}

// The control names are right but their kinds are swapped. The record checks the kind before
// reading, so the check box leaves the whole INTNO range at its reset values, and the spin box
// does not switch sleep on.
TEST(CoreRecord, EntriesOfAnotherKindAreIgnored) {
  auto mpcore = ParseMPCore(R"(<Category name="Core0">
      <Parameter symbol="CFG_INTNO"><CheckBox name="IDC_ED_INTNO" checked="true"/></Parameter>
      <Parameter symbol="CFG_LOWPOWER_SLEEP"><SpinBox name="IDC_CHK_SLEEP" lower="5"/></Parameter></Category>)");
  CQRINCpuCortexA core(*mpcore->GetCore(0));
  ExpectResetRanges(core);
  EXPECT_FALSE(core.sleep);
}

TEST(CoreRecord, SavesIdSleepAndExceptions) {
  CQRINCpuCortexA core;
  core.id = "Core1";
  core.sleep = true;
  core.exceptions[1].hdr = "svc_handler";
  ptree node;
  core.Save(node, false);
  std::vector<std::string> keys;
  for (const auto& child : node) keys.push_back(child.first);
  // A property tree keeps insertion order and allows repeated keys, so this comparison fixes both
  // the order of the output and one Exception node per entry.
  EXPECT_EQ(keys, (std::vector<std::string>{"<xmlattr>", "CFG_LOWPOWER_SLEEP", "Exception", "Exception",
                                            "Exception", "Exception"}));
  EXPECT_EQ(node.get<std::string>("<xmlattr>.id"), "Core1");
  EXPECT_EQ(node.get_child("<xmlattr>").size(), 1u);  // no ranges saved
  EXPECT_EQ(node.get<std::string>("CFG_LOWPOWER_SLEEP"), "true");
  // Index 3 passes over the attributes, the sleep node and the first exception, and arrives at
  // exceptions[1], whose number is 2.
  auto second = std::next(node.begin(), 3);
  EXPECT_EQ(second->second.get<std::string>("<xmlattr>.no"), "2");
  EXPECT_EQ(second->second.get<std::string>("<xmlattr>.hdr"), "svc_handler");
  EXPECT_EQ(second->second.get<std::string>("<xmlattr>.externaluse"), "false");
  ptree symbolic;
  core.Save(symbolic, true);
  // The second argument of Save makes no difference to this record's output.
  EXPECT_EQ(node, symbolic);
}

TEST(CoreRecord, SaveAndLoadRoundTripKeepsTheCategoryRanges) {
  auto mpcore = ParseMPCore(kCore1);
  auto* category = dynamic_cast<ORMEL::CQRINOrmelCortexA*>(mpcore->FindChild("Core1"));
  CQRINCpuCortexA saved(*category);
  saved.sleep = false;
  // Removes the data abort entry, and a new entry numbered 9 is appended below. The size is still
  // 4, so only the contents can show that Load replaced the list and did not keep the standard
  // one.
  saved.exceptions.pop_back();
  saved.exceptions[0].hdr = "und_handler";
  saved.exceptions[0].externaluse = true;
  saved.exceptions.emplace_back(9, "FIQ", "fiq");
  ptree node;
  saved.Save(node, true);

  // The ranges are missing from the saved tree, so they have to come from the category again. This
  // also starts the record with sleep on, which proves that the false checked below came from
  // Load.
  CQRINCpuCortexA loaded(*category);
  loaded.Load(node);
  EXPECT_EQ(loaded.id, "Core1");
  EXPECT_FALSE(loaded.sleep);
  EXPECT_EQ(loaded.intnoLower, 32);
  EXPECT_EQ(loaded.imaskStep, 2);
  ASSERT_EQ(loaded.exceptions.size(), 4u);
  EXPECT_EQ(loaded.exceptions[0].hdr, "und_handler");
  EXPECT_TRUE(loaded.exceptions[0].externaluse);
  EXPECT_EQ(loaded.exceptions[2].type, "Prefetch abort");
  EXPECT_EQ(loaded.exceptions[3].no, 9u);
  EXPECT_EQ(loaded.exceptions[3].type, "FIQ");
  EXPECT_EQ(loaded.exceptions[3].hdr, "fiq");
}

// Load does not merge. The missing id empties the old "Core3", and since the lower-case exception
// tag is not recognised, the list ends up empty and the standard entries do not return. The ranges
// are not part of the saved data, so 500 survives.
TEST(CoreRecord, LoadReplacesIdAndExceptions) {
  XmlNode doc(R"(<Core><CFG_LOWPOWER_SLEEP>1</CFG_LOWPOWER_SLEEP><exception no="1"/>
                   <Other/></Core>)");
  CQRINCpuCortexA core;
  core.id = "Core3";
  core.intnoUpper = 500;
  core.Load(doc.element());
  EXPECT_EQ(core.id, "");
  EXPECT_TRUE(core.sleep);
  EXPECT_TRUE(core.exceptions.empty());
  EXPECT_EQ(core.intnoUpper, 500);
  // "maybe" is no boolean and gives false, although the previous Load had left sleep true: an
  // unreadable value does not keep the old one.
  XmlNode bad(R"(<Core id="Core0"><CFG_LOWPOWER_SLEEP>maybe</CFG_LOWPOWER_SLEEP></Core>)");
  core.Load(bad.element());
  EXPECT_EQ(core.id, "Core0");
  EXPECT_FALSE(core.sleep);
}

TEST(CoreRecord, CopiesLeaveTheBaseNameAlone) {
  CQRINCpuCortexA source;
  source.name = "base name";
  source.id = "Core2";
  // Each number is different, so two fields mixed up while copying would be noticed. The list is
  // cut to one entry for the same reason, as a fresh record has four.
  source.intnoLower = 3;
  source.intnoUpper = 4;
  source.intnoStep = 5;
  source.imaskLower = 6;
  source.imaskUpper = 7;
  source.imaskStep = 8;
  source.sleep = true;
  source.exceptions.resize(1);
  CQRINCpuCortexA copied(source);
  // A copy-constructed record starts with an empty base name, while the assignments below keep the
  // name the target already had.
  EXPECT_EQ(copied.name, "");
  EXPECT_EQ(copied.id, "Core2");
  EXPECT_EQ(copied.intnoStep, 5);
  EXPECT_EQ(copied.imaskUpper, 7);
  EXPECT_TRUE(copied.sleep);
  EXPECT_EQ(copied.exceptions.size(), 1u);
  CQRINCpuCortexA target;
  target.name = "kept";
  target.Copy(source);
  EXPECT_EQ(target.name, "kept");
  EXPECT_EQ(target.imaskStep, 8);
  target = source;
  EXPECT_EQ(target.name, "kept");
  // The base's own Copy takes the name only.
  CQRINCpuCortexA other;
  // The cast selects the overload for the base type. With the plain object the derived Copy would
  // run, which carries over the id and leaves the name alone, the opposite of what is checked
  // here.
  other.Copy(static_cast<const CPU::CQRINCpuCore&>(source));
  EXPECT_EQ(other.name, "base name");
  EXPECT_EQ(other.id, "Core0");
  // Reset keeps the base name too.
  target.Reset();
  EXPECT_EQ(target.name, "kept");
  EXPECT_EQ(target.id, "Core0");
  ExpectResetExceptions(target.exceptions);
}
