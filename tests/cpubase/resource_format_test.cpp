/*
 * Checks which format texts pass for a given list of conversions, and that a string number without
 * a resource gives the built-in text instead.
 */
#include "cpubase/resource_format.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceFormat, OnlyTheSuppliedConversionsAreAccepted) {
  struct Case {
    const char* format;
    bool safe;
  };
  // For "ss" a format needs exactly two plain %s, while %% counts as text: "100%% %s of %s %%"
  // passes.
  const Case cases[] = {
      {"Error: File %s\nMessage: %s", true},
      {"%s%s", true},
      {"100%% %s of %s %%", true},
      {"%s", false},
      {"%s %s %s", false},
      {"%s %d", false},
      {"%s %n", false},
      {"%10s %s", false},
      {"%-s %s", false},
      {"%s %s %", false},
      {"", false},
      {"no conversion", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatHasConversions(c.format, "ss"), c.safe) << c.format;
  EXPECT_TRUE(FormatHasConversions("plain %%", ""));
  EXPECT_FALSE(FormatHasConversions(nullptr, "ss"));
}

TEST(ResourceFormat, AMissingStringGivesTheBuiltInText) {
  EXPECT_EQ(LoadFormatString(64999, "ss", "built %s in %s"), "built %s in %s");
}

}  // namespace
