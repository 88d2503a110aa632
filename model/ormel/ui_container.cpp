/*
 * Maps control names to elements through plain pointers and deletes none of the elements itself.
 */
#include "model/ormel/ui_container.h"

namespace ORMEL {

CQRINOrmelUIContainer::~CQRINOrmelUIContainer() = default;

bool CQRINOrmelUIContainer::Add(const char* controlName, CQRINOrmelElement* element) {
  return Insert(std::make_pair(CString(controlName), element));
}

bool CQRINOrmelUIContainer::Insert(const std::pair<CString, CQRINOrmelElement*>& entry) {
  // The first entry under a name stays; a duplicate is refused with false.
  return m_map.insert(entry).second;
}

CQRINOrmelElement* CQRINOrmelUIContainer::Find(const char* controlName) const {
  const auto it = m_map.find(CString(controlName));
  return it == m_map.end() ? nullptr : it->second;
}

}  // namespace ORMEL
