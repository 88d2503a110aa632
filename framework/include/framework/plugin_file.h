// The plug-in description file and the path macros of the host's folders.
#pragma once

#include "afx/cstring.h"

class CQRINpPluginFile {
 public:
  virtual ~CQRINpPluginFile() = default;

  // Reads the description file (macros in path expanded). On failure error is
  //   XMLException Error at file "<path>", line <r>, column <c>\n   Message: <m>
  // and every entry keeps its value.
  virtual bool Load(const char* path, CString& error);

  CString m_path;
  CString m_class;
  CString m_dllFile;
  CString m_ormelFile;
  CString m_compilerDir;
  CString m_kernelPlugin;
  CString m_styleSheet;

 protected:
  // Takes one child entry of the root; true when the tag was one of ours.
  virtual bool TakeEntry(const char* tag, const CString& text);
};

// The CPU variant adds the chip description file.
class CQRINpPluginFileCpu : public CQRINpPluginFile {
 public:
  bool Load(const char* path, CString& error) override;

  CString m_chipFile;

 protected:
  bool TakeEntry(const char* tag, const CString& text) override;
};

// Replaces a first path component "$(PELK_ROOT)", "$(PELK_CFG)",
// "$(PELK_CFG_NMB)" or "$(PELK_CFG_VRL)" by the host's folder; components are
// joined with "/" and a leading separator is kept. A macro whose folder is
// empty, or any text without a plug-in object, stays as it is.
CString ExpandPathMacros(const char* path);

// The folder and the full path of this plug-in library file.
CString GetPluginDirectory();
CString GetPluginPath();
