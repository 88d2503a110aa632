/*
 * Checks helpers that take paths apart and put them together, mostly as plain text with no file
 * behind it. Both separators are understood on input, but the results differ: GetParentDirectory,
 * JoinPath and AppendDataPath give slashes, while AppendPath leaves backslashes inside the
 * appended part as they are.
 */
#include "framework/path_utils.h"

#include <gtest/gtest.h>

TEST(PathHelpers, ParentDirectory) {
  // Empty components don't count: "C:\a\" gives "C:" because its trailing separator adds nothing
  // to drop. A rooted path keeps its root, so "/a" gives "/", while "b.txt" gives empty text.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"/a/b", "/a"}, {"\\a\\b", "/a"}, {"C:\\a\\b.txt", "C:/a"}, {"C:\\a\\", "C:"}, {"b.txt", ""}, {"", ""},
      {"/", "/"},     {"\\\\", "/"},    {"a//b///c", "a/b"},      {"/a", "/"}};
  for (const Case& c : cases) EXPECT_STREQ(GetParentDirectory(c.in), c.out) << c.in;
}

TEST(PathHelpers, SplitDropsEmptyComponentsAndJoinUsesSlash) {
  std::vector<CString> parts;
  SplitPath("\\a\\\\b/c\\", parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_STREQ(parts[0], "a");
  EXPECT_STREQ(parts[1], "b");
  EXPECT_STREQ(parts[2], "c");
  EXPECT_STREQ(JoinPath(parts.begin(), parts.end()), "a/b/c");
  EXPECT_STREQ(JoinPath(parts.begin(), parts.begin()), "");
  // The vector still holds three parts here, so splitting an empty path has to clear it rather
  // than just add nothing.
  SplitPath("", parts);
  EXPECT_TRUE(parts.empty());
}

TEST(PathHelpers, FileNameExtensionAndRemoveExtension) {
  // A leading or trailing dot starts no extension, as ".pkx" and "a." show. RemoveExtension also
  // accepts a dot in a folder name: "C:\dir.x\file" is cut to "C:\dir", although GetFileExtension
  // finds no extension there.
  struct Case {
    const char* path;
    const char* name;
    const char* extension;
    const char* withoutExtension;
  } cases[] = {
      {"C:\\dir.x\\file", "file", "", "C:\\dir"},
      {"/d/a.b.c", "a.b.c", "c", "/d/a.b"},
      {".pkx", ".pkx", "", ".pkx"},
      {"a.", "a.", "", "a."},
      {"/d/", "", "", "/d/"},
      {"plain", "plain", "", "plain"},
      {"gen/uart.c.lua", "uart.c.lua", "lua", "gen/uart.c"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(GetFileName(c.path), c.name) << c.path;
    EXPECT_STREQ(GetFileExtension(c.path), c.extension) << c.path;
    EXPECT_STREQ(RemoveExtension(c.path), c.withoutExtension) << c.path;
  }
}

TEST(PathHelpers, AppendPathJoinsWithOneSlash) {
  EXPECT_STREQ(AppendPath("/out", "a.c"), "/out/a.c");
  EXPECT_STREQ(AppendPath("/out/", "a.c"), "/out/a.c");
  EXPECT_STREQ(AppendPath("/out", "\\sub\\a.c"), "/out/sub\\a.c");
  EXPECT_STREQ(AppendPath("", "a.c"), "a.c");
}

TEST(PathHelpers, DataFileNamesTakeEitherSeparator) {
  struct Case {
    const char* folder;
    const char* name;
    const char* path;
  } cases[] = {
      {"/cfg", "sub\\TZ2100.ormel.xml", "/cfg/sub/TZ2100.ormel.xml"},
      {"/cfg", "sub/TZ2100.ormel.xml", "/cfg/sub/TZ2100.ormel.xml"},
      {"/cfg/", "a\\\\b\\", "/cfg/a/b"},
      {"/cfg", "\\init\\x.pkx", "/cfg/init/x.pkx"},
      {"/cfg", "x.pkx", "/cfg/x.pkx"},
      {"", "init\\x.pkx", "init/x.pkx"},
      {"/cfg", "", "/cfg"},
      {"/cfg", "\\", "/cfg"},
      {"/cfg", nullptr, "/cfg"},
  };
  for (const Case& c : cases) EXPECT_STREQ(AppendDataPath(c.folder, c.name), c.path) << c.name;
}

TEST(PathHelpers, ModulePathOfTheExecutable) {
  const CString path = GetModulePath(nullptr);
  // Position 0 means that the path starts with a slash and so is absolute.
  EXPECT_EQ(path.Find('/'), 0);
  EXPECT_STREQ(GetModuleDirectory(nullptr), path.Left(path.ReverseFind('/')));
}
