#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "test_modules.h"
#include "win/windows.h"

namespace {

std::string Query(const std::vector<char>& block, const char* path) {
  LPVOID value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), path, &value, &length)) return "<none>";
  EXPECT_EQ(length, std::string(static_cast<const char*>(value)).size() + 1);
  return static_cast<const char*>(value);
}

TEST(VersionInfoTest, ReadsTheBlockFromTheFileWithoutLoadingIt) {
  const std::string path = TestModulePath("PelkTestModule.so");
  DWORD handle = 1;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  ASSERT_GT(size, 0u);
  EXPECT_EQ(handle, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\ProductName"), "Pelk test module");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104B0\\FileVersion"), "1.2.3.4");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\FileDescription"), "テスト用モジュール");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\LegalCopyright"), "<none>") << "another block's key";
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040904b0\\LegalCopyright"), "elsewhere");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\SpecialBuild"), "<none>");
  EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size - 1, block.data())) << "buffer too small";
}

TEST(VersionInfoTest, FilesWithoutABlock) {
  EXPECT_EQ(GetFileVersionInfoSizeA(TestModulePath("PelkTestModule.1033.so").c_str(), nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(TestModulePath("no-such-file.so").c_str(), nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
  const std::string text = testing::TempDir() + "pelk_version_text.so";
  FILE* file = std::fopen(text.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs(
      "\x7f"
      "ELF but not really",
      file);
  std::fclose(file);
  EXPECT_EQ(GetFileVersionInfoSizeA(text.c_str(), nullptr), 0u);
  std::remove(text.c_str());
  char junk[16] = "not a block";
  LPVOID value = nullptr;
  EXPECT_FALSE(VerQueryValueA(junk, "\\StringFileInfo\\041104b0\\ProductName", &value, nullptr));
}

}  // namespace
