// The root of a settings file; every settings class derives from it and
// reads the file's sections in its own Parse.
#pragma once

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelSettings : public CQRINOrmelElement {
 public:
  CQRINOrmelSettings() = default;
  ~CQRINOrmelSettings() override;

  CQRINOrmelSettings* AsSettings() override { return this; }
  // Records the parent only (the root is its own parent).
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  // The file version is the root's key.
  const CString& GetName() const override { return m_fileVersion; }

  // Reads the file into this root: false (the tree untouched, the reader's
  // error box shown) when it cannot be read; otherwise the tree is cleared,
  // the file version taken and the root element parsed.
  // What was read can still be refused (CheckLoaded): the reader's error box
  // then says why, the tree is cleared and the answer is false.
  virtual bool LoadFile(const char* path);
  // Also forgets that a file was loaded.
  void Clear() override;

  // True only while the content is that of a file LoadFile read: cleared at
  // the start of every LoadFile (so a failed load leaves it false) and by
  // Clear. Whoever writes a project from these settings asks it first.
  bool IsLoaded() const { return m_loaded; }

 protected:
  // Whether what the file gave can be used; when not, reason says why.
  virtual bool CheckLoaded(CString& reason) const;

  CString m_fileVersion;

 private:
  bool m_loaded = false;
};

}  // namespace ORMEL
