/*
 * Checks the version lookup on a module's file: a size query, a read into a buffer of that size,
 * then lookups by a path of block and key. Query turns one lookup into a string the tests can
 * compare. The later tests rewrite the version section of a copy of the module through its ELF
 * headers, then look up keys in the damaged block. A copy goes under one fixed name in the
 * temporary folder, so it must be removed before the next is made.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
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
  // Starts at 1 so that the zero expected below proves the call wrote to it.
  DWORD handle = 1;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  ASSERT_GT(size, 0u);
  EXPECT_EQ(handle, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\ProductName"), "Pelk test module");
  // The block digits have a capital B here and a small one in the neighbouring queries; both
  // spellings must find their values.
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104B0\\FileVersion"), "1.2.3.4");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\FileDescription"), "テスト用モジュール");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\LegalCopyright"), "<none>") << "another block's key";
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040904b0\\LegalCopyright"), "elsewhere");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\SpecialBuild"), "<none>");
  // One byte short is refused outright, not answered with a shortened block.
  EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size - 1, block.data())) << "buffer too small";
}

TEST(VersionInfoTest, FilesWithoutABlock) {
  EXPECT_EQ(GetFileVersionInfoSizeA(TestModulePath("PelkTestModule.1033.so").c_str(), nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(TestModulePath("no-such-file.so").c_str(), nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
  const std::string text = testing::TempDir() + "pelk_version_text.so";
  FILE* file = std::fopen(text.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // The literal is split after \x7f because E is a hex digit and would be taken into the escape.
  // The 19 bytes begin like an ELF file but end well before a full 64-byte Elf64_Ehdr.
  std::fputs(
      "\x7f"
      "ELF but not really",
      file);
  std::fclose(file);
  EXPECT_EQ(GetFileVersionInfoSizeA(text.c_str(), nullptr), 0u);
  std::remove(text.c_str());
  // The lookup is given no size, so it has to reject this buffer by its content alone.
  char junk[16] = "not a block";
  LPVOID value = nullptr;
  EXPECT_FALSE(VerQueryValueA(junk, "\\StringFileInfo\\041104b0\\ProductName", &value, nullptr));
}

}  // namespace

namespace {

// The test module's file with its version section altered: the section cut
// to cutTo bytes (when not negative), then its last xTail bytes overwritten
// with 'X', so that it no longer ends in zeros.
std::string CraftedModule(long cutTo, size_t xTail) {
  std::ifstream in(TestModulePath("PelkTestModule.so"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Elf64_Ehdr header;
  // Headers are copied out with memcpy because their offsets in the byte string need not be
  // aligned for the structs.
  std::memcpy(&header, bytes.data(), sizeof header);
  auto sectionAt = [&](size_t k) { return header.e_shoff + k * sizeof(Elf64_Shdr); };
  Elf64_Shdr names;
  std::memcpy(&names, bytes.data() + sectionAt(header.e_shstrndx), sizeof names);
  for (size_t k = 0; k < header.e_shnum; ++k) {
    Elf64_Shdr section;
    std::memcpy(&section, bytes.data() + sectionAt(k), sizeof section);
    // sh_name is an offset into the section name table, which e_shstrndx located above.
    if (std::string(bytes.data() + names.sh_offset + section.sh_name) != ".pelk_version") continue;
    // Only the size in the section header shrinks; the bytes after the cut stay in the file, where
    // a reader that ignores sh_size would still find them.
    if (cutTo >= 0) section.sh_size = static_cast<Elf64_Xword>(cutTo);
    std::memcpy(&bytes[sectionAt(k)], &section, sizeof section);
    // Counts back from the end set by the cut, so the size must be changed first. xTail must not
    // exceed that size.
    for (size_t i = 0; i < xTail; ++i) bytes[section.sh_offset + section.sh_size - 1 - i] = 'X';
    const std::string path = testing::TempDir() + "pelk_crafted_version.so";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // ASSERT macros need a function returning void, so this records the failure and returns an empty
  // path.
  ADD_FAILURE() << "the test module has no version section";
  return std::string();
}

// A key that only a walk beyond the block's end could find.
const char kBeyondTheBlock[] = "\0StringFileInfo\\041104b0\\SpecialBuild\0beyond\0";

TEST(VersionInfoTest, QueriesStayInsideABlockThatDoesNotEndInZeros) {
  // The module's section: "PELKVER1\0", four pairs, the last one
  // "StringFileInfo\040904b0\LegalCopyright\0elsewhere\0", then one more zero.
  const long magic = 9;
  // The sizeof counts the closing zero of the value too: 35 bytes of key, a zero, 16 of value and
  // a zero make 53. With the magic, the first pair ends at byte 62.
  const long firstPair = static_cast<long>(sizeof("StringFileInfo\\041104b0\\ProductName\0Pelk test module"));
  // An unterminated string is not found, even when its text is whole. Overwriting 2 bytes takes
  // the final zero and the one closing "elsewhere"; 12 bytes reach back over the value to the zero
  // closing its key. A cut at 62 - 3 = 59 leaves "Pelk test modu", which must not be answered as a
  // shortened name.
  struct Case {
    const char* what;
    long cutTo;
    size_t xTail;
    const char* productName;
    const char* elsewhere;
  } cases[] = {
      {"the final zero overwritten", -1, 1, "Pelk test module", "elsewhere"},
      {"the last value unterminated", -1, 2, "Pelk test module", "<none>"},
      {"the last key unterminated", -1, sizeof("\0elsewhere\0"), "Pelk test module", "<none>"},
      {"cut inside the first key", magic + 5, 0, "<none>", "<none>"},
      {"cut inside the first value", magic + firstPair - 3, 0, "<none>", "<none>"},
      {"cut after the first pair, last byte not zero", magic + firstPair, 1, "<none>", "<none>"},
      {"cut after the first pair", magic + firstPair, 0, "Pelk test module", "<none>"},
      {"only the magic", magic, 0, "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = CraftedModule(c.cutTo, c.xTail);
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size + sizeof kBeyondTheBlock, 'X');
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
    // Placed directly after the block, the leading zero closes any string the block left open, so
    // a lookup running past the end would meet a complete SpecialBuild pair.
    std::memcpy(block.data() + size, kBeyondTheBlock, sizeof kBeyondTheBlock);
    // Only the block's own bytes stay: ASan sees any read past them.
    std::vector<char> exact(block.begin(), block.begin() + size);
    EXPECT_EQ(Query(exact, "\\StringFileInfo\\041104b0\\ProductName"), c.productName);
    EXPECT_EQ(Query(exact, "\\StringFileInfo\\040904b0\\LegalCopyright"), c.elsewhere);
    EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\ProductName"), c.productName);
    EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\SpecialBuild"), "<none>");
    std::remove(path.c_str());
  }
}

}  // namespace
