// A page's control map: control name (such as "IDC_ED_INTNO") to the control
// description in the tree. It does not own the elements; the category that
// holds it empties it before its children are deleted.
#pragma once

#include <cstddef>
#include <map>
#include <utility>

#include "afx/cstring.h"

namespace ORMEL {

class CQRINOrmelElement;

class CQRINOrmelUIContainer {
 public:
  using Map = std::map<CString, CQRINOrmelElement*>;

  CQRINOrmelUIContainer() = default;
  virtual ~CQRINOrmelUIContainer();

  virtual void Clear() { m_map.clear(); }
  virtual bool Add(const char* controlName, CQRINOrmelElement* element);
  // False, and nothing stored, when the name is taken.
  virtual bool Insert(const std::pair<CString, CQRINOrmelElement*>& entry);

  // The element stored under the name, or null.
  CQRINOrmelElement* Find(const char* controlName) const;

  bool IsEmpty() const { return m_map.empty(); }
  size_t GetCount() const { return m_map.size(); }
  const Map& GetMap() const { return m_map; }

 private:
  Map m_map;
};

}  // namespace ORMEL
