/*
 * Reads five texts from a file's version resource in one pass: size, block, then one lookup per
 * key. A file without version data, or a block that can't be allocated or read, gives a record
 * with no texts taken from the file.
 */
#include "framework/file_version.h"

#include <new>
#include <vector>

#include "win/windows.h"

namespace {

const WORD kVersionLanguage = 1041;

}  // namespace

CKOVFileVersion CKOVFileVersion::Read(const char* fileName) {
  CKOVFileVersion version;
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(fileName, &handle);
  if (size == 0) return version;
  std::vector<char> buffer;
  try {
    buffer.resize(size);
  } catch (const std::bad_alloc&) {
    return version;
  }
  if (!GetFileVersionInfoA(fileName, handle, size, buffer.data())) return version;
  // Pairs each key with the member that receives its text, so one loop serves them all.
  struct Key {
    const char* name;
    CString CKOVFileVersion::*text;
  };
  const Key keys[] = {{"ProductName", &CKOVFileVersion::m_productName},
                      {"FileVersion", &CKOVFileVersion::m_fileVersion},
                      {"SpecialBuild", &CKOVFileVersion::m_specialBuild},
                      {"LegalCopyright", &CKOVFileVersion::m_legalCopyright},
                      {"FileDescription", &CKOVFileVersion::m_fileDescription}};
  for (const Key& key : keys) {
    CString query;
    // The language goes in as four hex digits: 1041 is 0x0411, giving
    // "\StringFileInfo\041104b0\ProductName".
    query.Format("\\StringFileInfo\\%04X04b0\\%s", static_cast<unsigned>(kVersionLanguage), key.name);
    LPVOID value = nullptr;
    UINT length = 0;
    // A key the block lacks leaves its member as constructed.
    if (VerQueryValueA(buffer.data(), query, &value, &length) && value)
      version.*key.text = static_cast<const char*>(value);
  }
  return version;
}
