#include "cpubase/chip_description.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/temp_dir.h"

namespace {

const std::string kChips = std::string(PELK_TEST_DATA_DIR) + "/cpubase/chips.xml";

TEST(ChipDescription, ReadsRootAttributesAndChipsInFileOrder) {
  ChipDescription description;
  CString error;
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description)) << error.GetString();
  EXPECT_EQ(description.vendor, "Pelk");
  EXPECT_EQ(description.family, "CortexA");
  EXPECT_EQ(description.core, "A9");
  // The element of another tag between two chips is an entry of its own.
  ASSERT_EQ(description.chips.size(), 4u);
  EXPECT_EQ(description.chips[0].name, "TZ2100");
  EXPECT_EQ(description.chips[0].ormelFile, "tz2100.ormel.xml");
  EXPECT_EQ(description.chips[0].description, "Dual Cortex-A9");
  EXPECT_EQ(description.chips[1].name, "odd");
  EXPECT_EQ(description.chips[1].ormelFile, "");
  // A repeated name is neither merged nor refused; both TZ2100 entries stay in the list, at 0 and
  // 2.
  EXPECT_EQ(description.chips[2].name, "TZ2100");
  EXPECT_TRUE(description.chips[2].targets.empty());
  EXPECT_EQ(description.chips[3].description, "");
  // Each entry points back to the description that holds it, so the pointer is good only while
  // that object lives at the same address.
  for (const ChipEntry& chip : description.chips) EXPECT_EQ(chip.owner, &description);
}

TEST(ChipDescription, TargetsStartAtTheFirstTargetElement) {
  ChipDescription description;
  CString error;
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description));
  const ChipEntry& first = description.chips[0];
  ASSERT_EQ(first.targets.size(), 2u);
  EXPECT_EQ(first.targets[1].name, "EVB");
  EXPECT_EQ(first.targets[1].initProject, "init/TZ2100_EVB.pkx");
  // The first child has another tag; the target and every element after it count.
  const ChipEntry& last = description.chips[3];
  ASSERT_EQ(last.targets.size(), 2u);
  EXPECT_EQ(last.targets[0].name, "B");
  EXPECT_EQ(last.targets[0].initProject, "b.pkx");
  EXPECT_EQ(last.targets[1].name, "C");
  EXPECT_EQ(last.targets[1].initProject, "");
}

TEST(ChipDescription, FindComparesWholeNamesExactly) {
  ChipDescription description;
  CString error;
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description));
  struct Case {
    const char* name;
    int index;  // -1: not found
  };
  // A start of a name, another case or a trailing blank does not match, and an empty name finds
  // nothing. TZ2100 stands at 0 and 2, and the search answers the first.
  const Case cases[] = {{"TZ2100", 0}, {"tz2100", -1}, {"TZ210", -1}, {"TZ2100 ", -1}, {"odd", 1}, {"", -1}};
  for (const Case& c : cases) {
    auto it = FindChip(description, c.name);
    if (c.index < 0) {
      EXPECT_EQ(it, description.chips.end()) << c.name;
    } else {
      EXPECT_EQ(it - description.chips.begin(), c.index) << c.name;
    }
  }
  const ChipEntry& chip = description.chips[0];
  EXPECT_EQ(FindTarget(chip, "EVB") - chip.targets.begin(), 1);
  EXPECT_EQ(FindTarget(chip, "evb"), chip.targets.end());
  // "-" is compared like any other name and is the first target of this chip.
  EXPECT_EQ(FindTarget(chip, "-") - chip.targets.begin(), 0);
}

TEST(ChipDescription, ReadingTwiceKeepsOneCopyOfEachChip) {
  ChipDescription description;
  CString error;
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description));
  // The second load has to empty the list before filling it; appending would leave eight entries.
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description));
  EXPECT_EQ(description.chips.size(), 4u);
}

TEST(ChipDescription, FailuresGiveThePlacedErrorAndLeaveTheListAlone) {
  pelktest::TempDir dir;
  // The bad end tag begins on line 2, column 18: rows and columns count from 1.
  const std::string broken = dir.Write("broken.xml", "<chips>\n  <chip name=\"A\"></chop>\n</chips>\n");
  const std::string missing = dir.File("missing.xml");
  ChipDescription description;
  CString error;
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description));

  EXPECT_FALSE(LoadChipDescription(error, missing.c_str(), description));
  EXPECT_EQ(error, ("XMLException Error at file \"" + missing +
                    "\", line 0, column 0\n   Message: Failed to open file")
                       .c_str());
  EXPECT_EQ(description.chips.size(), 4u);

  EXPECT_FALSE(LoadChipDescription(error, broken.c_str(), description));
  EXPECT_EQ(error.str(), "XMLException Error at file \"" + broken +
                             "\", line 2, column 18\n   Message: Error reading end tag.");
  EXPECT_EQ(description.chips.size(), 4u);
  EXPECT_EQ(description.vendor, "Pelk");

  // A NUL byte after the declaration, where TinyXML would end the text and
  // read no chip at all.
  const std::string nul = dir.Write("nul.xml", "<?xml version=\"1.0\"?>" + std::string(1, '\0') +
                                                   "\n<chips vendor=\"Other\"><chip name=\"B\"/></chips>\n");
  EXPECT_FALSE(LoadChipDescription(error, nul.c_str(), description));
  EXPECT_EQ(error.str(), "XMLException Error at file \"" + nul +
                             "\", line 1, column 22\n   Message: a NUL byte, which XML does not allow");
  EXPECT_EQ(description.chips.size(), 4u);
  EXPECT_EQ(description.vendor, "Pelk");
}

TEST(ChipDescription, AbsentRootAttributesKeepEarlierTexts) {
  pelktest::TempDir dir;
  // The root has another tag and lacks the vendor attribute, yet it is read: the tag of the root
  // is not checked.
  const std::string bare = dir.Write("bare.xml", "<list family=\"R\"><chip name=\"X\"/></list>");
  ChipDescription description;
  CString error;
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description));
  ASSERT_TRUE(LoadChipDescription(error, bare.c_str(), description));
  EXPECT_EQ(description.vendor, "Pelk");
  EXPECT_EQ(description.family, "R");
  // The chips are replaced as a whole even though the missing vendor keeps its old text, so the
  // description now mixes values from two files.
  ASSERT_EQ(description.chips.size(), 1u);
  EXPECT_EQ(description.chips[0].name, "X");
}

TEST(ChipDescription, CopiesOwnTheirEntries) {
  ChipDescription description;
  CString error;
  ASSERT_TRUE(LoadChipDescription(error, kChips.c_str(), description));
  // A plain member-by-member copy would leave each owner pointing at the source, and dangling once
  // the source is gone. The copy constructor and the assignment must both set it to the new
  // object.
  ChipDescription copy(description);
  ChipDescription assigned;
  assigned = description;
  for (const ChipEntry& chip : copy.chips) EXPECT_EQ(chip.owner, &copy);
  for (const ChipEntry& chip : assigned.chips) EXPECT_EQ(chip.owner, &assigned);
}

}  // namespace
