/*
 * Loads a settings file: it reads the XML, clears the old content, parses the first root element
 * and then asks CheckLoaded, with m_loaded set last.
 */
#include "model/ormel/settings.h"

#include "framework/xml_reader.h"
#include "win/windows.h"

namespace ORMEL {

CQRINOrmelSettings::~CQRINOrmelSettings() = default;

void CQRINOrmelSettings::Parse(const Node& /*node*/, CQRINOrmelElement* parent) { m_parent = parent; }

void CQRINOrmelSettings::Clear() {
  m_loaded = false;
  CQRINOrmelElement::Clear();
}

bool CQRINOrmelSettings::LoadFile(const char* path) {
  m_loaded = false;
  CKOVXmlReader reader(path ? path : "");
  CString error;
  // An unreadable file returns before Clear, so the old content stays although m_loaded is already
  // false.
  if (!reader.Read(error)) return false;
  Clear();
  // The default argument keeps an absent version from throwing.
  m_fileVersion = reader.m_tree.get<std::string>("Settings.Identity.<xmlattr>.fileversion", "");
  // An empty document has no root element and leaves the tree empty.
  if (!reader.m_tree.empty()) Parse(reader.m_tree.front(), this);
  CString reason;
  if (!CheckLoaded(reason)) {
    Clear();
    ::MessageBoxA(nullptr, FormatXmlError(reader.m_fileName, 0, reason), nullptr, MB_ICONERROR);
    return false;
  }
  m_loaded = true;
  return true;
}

bool CQRINOrmelSettings::CheckLoaded(CString&) const { return true; }

}  // namespace ORMEL
