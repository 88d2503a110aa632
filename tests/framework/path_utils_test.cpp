#include <gtest/gtest.h>

#include "framework/path_utils.h"

TEST(GetParentDirectory, AcceptsBothSeparators) {
  EXPECT_STREQ(GetParentDirectory("/a/b"), "/a");
  EXPECT_STREQ(GetParentDirectory("\\a\\b"), "/a");
  EXPECT_STREQ(GetParentDirectory("C:\\a\\b.txt"), "C:/a");
}
