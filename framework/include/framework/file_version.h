// The version strings of a library file, read from its version block
// (string block 041104b0, whatever the host's language).
#pragma once

#include "afx/cstring.h"

class CKOVFileVersion {
 public:
  CKOVFileVersion() = default;
  CKOVFileVersion(const CKOVFileVersion&) = default;
  CKOVFileVersion& operator=(const CKOVFileVersion&) = default;
  virtual ~CKOVFileVersion() = default;

  // The file's strings; a file without a version block gives five empty texts
  // and a missing key an empty text.
  static CKOVFileVersion Read(const char* fileName);

  CString m_productName;
  CString m_fileVersion;
  CString m_legalCopyright;
  CString m_specialBuild;
  CString m_fileDescription;
};
