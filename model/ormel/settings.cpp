#include "model/ormel/settings.h"

#include "framework/xml_reader.h"

namespace ORMEL {

CQRINOrmelSettings::~CQRINOrmelSettings() = default;

void CQRINOrmelSettings::Parse(const Node& /*node*/, CQRINOrmelElement* parent) { m_parent = parent; }

bool CQRINOrmelSettings::LoadFile(const char* path) {
  CKOVXmlReader reader(path ? path : "");
  CString error;
  if (!reader.Read(error)) return false;
  Clear();
  m_fileVersion = reader.m_tree.get<std::string>("Settings.Identity.<xmlattr>.fileversion", "");
  // An empty document has no root element and leaves the tree empty.
  if (!reader.m_tree.empty()) Parse(reader.m_tree.front(), this);
  return true;
}

}  // namespace ORMEL
