// Version blocks read from a library file: the ELF section ".pelk_version",
// found through the section headers, so the library is never loaded.
//
// The block handed to the caller starts, like a Windows version block, with
// its own size, so that every query stays inside it whatever the section
// holds: a 32-bit byte count (the count included), then the section's bytes,
// which are the magic and pairs of key and value, each ending in a zero.
#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "win/version.h"

namespace {

const char kSectionName[] = ".pelk_version";
const char kMagic[] = "PELKVER1";

bool ReadAt(std::ifstream& file, uint64_t offset, void* out, size_t size) {
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
  return static_cast<size_t>(file.gcount()) == size;
}

// The bytes of the version section; empty when the file is no 64-bit ELF
// object or has no such section.
std::vector<char> ReadVersionSection(const char* fileName) {
  if (!fileName) return {};
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return {};
  Elf64_Ehdr header;
  if (!ReadAt(file, 0, &header, sizeof header)) return {};
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return {};
  if (header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum) return {};
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!ReadAt(file, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) return {};
  const Elf64_Shdr& names = sections[header.e_shstrndx];
  if (names.sh_size > (1u << 24)) return {};
  std::vector<char> nameTable(names.sh_size + 1, '\0');
  if (!ReadAt(file, names.sh_offset, nameTable.data(), names.sh_size)) return {};
  for (const Elf64_Shdr& section : sections) {
    if (section.sh_name >= names.sh_size) continue;
    if (std::strcmp(&nameTable[section.sh_name], kSectionName) != 0) continue;
    if (section.sh_type == SHT_NOBITS || section.sh_size < sizeof kMagic || section.sh_size > (1u << 20))
      return {};
    std::vector<char> data(section.sh_size);
    if (!ReadAt(file, section.sh_offset, data.data(), data.size())) return {};
    if (std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) return {};
    return data;
  }
  return {};
}

// "\StringFileInfo\041104b0\Key" and "StringFileInfo/041104b0/Key" name the
// same entry; block and key compare without regard to case.
std::string NormaliseQuery(const char* subBlock) {
  std::string path;
  for (const char* p = subBlock; *p; ++p) {
    char c = *p == '/' ? '\\' : *p;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    path += c;
  }
  while (!path.empty() && path.front() == '\\') path.erase(0, 1);
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

// The block as the caller gets it: its size, then the section's bytes.
std::vector<char> MakeBlock(const std::vector<char>& section) {
  if (section.empty()) return {};
  const uint32_t size = static_cast<uint32_t>(sizeof(uint32_t) + section.size());
  std::vector<char> block(sizeof size);
  std::memcpy(block.data(), &size, sizeof size);
  block.insert(block.end(), section.begin(), section.end());
  return block;
}

// The zero-terminated text at p, or null when no zero ends it before end.
const char* TextBefore(const char* p, const char* end) {
  return p < end && std::memchr(p, '\0', static_cast<size_t>(end - p)) ? p : nullptr;
}

}  // namespace

extern "C" {

DWORD GetFileVersionInfoSizeA(LPCSTR fileName, DWORD* handle) {
  if (handle) *handle = 0;
  return static_cast<DWORD>(MakeBlock(ReadVersionSection(fileName)).size());
}

BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD size, LPVOID data) {
  if (!data || size == 0) return FALSE;
  const std::vector<char> block = MakeBlock(ReadVersionSection(fileName));
  if (block.empty() || size < block.size()) return FALSE;
  std::memcpy(data, block.data(), block.size());
  return TRUE;
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* value, UINT* length) {
  if (!block || !subBlock || !value) return FALSE;
  const char* start = static_cast<const char*>(block);
  uint32_t size = 0;
  std::memcpy(&size, start, sizeof size);
  if (size < sizeof size + sizeof kMagic) return FALSE;
  const char* p = start + sizeof size;
  if (std::memcmp(p, kMagic, sizeof kMagic) != 0) return FALSE;
  const char* const end = start + size;
  const std::string wanted = NormaliseQuery(subBlock);
  p += sizeof kMagic;
  // Pairs up to an empty key or the block's end; a pair cut short by the end
  // is no entry.
  while (const char* entry = TextBefore(p, end)) {
    if (!*entry) break;
    const char* text = TextBefore(entry + std::strlen(entry) + 1, end);
    if (!text) break;
    if (NormaliseQuery(entry) == wanted) {
      *value = const_cast<char*>(text);
      if (length) *length = static_cast<UINT>(std::strlen(text) + 1);
      return TRUE;
    }
    p = text + std::strlen(text) + 1;
  }
  return FALSE;
}

}  // extern "C"
