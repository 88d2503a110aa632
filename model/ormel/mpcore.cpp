/*
 * Builds the cores of a multi-core category. Children named "Core" plus optional digits become
 * CQRINOrmelCortexA objects, while the other children go through the factory. The cores are
 * counted only after the loop, because the count is found by looking up adopted children by name.
 */
#include "model/ormel/mpcore.h"

#include <boost/regex.hpp>
#include <memory>

#include "model/ormel/cortex_a.h"

namespace ORMEL {

CQRINOrmelMPCore::~CQRINOrmelMPCore() { CQRINOrmelMPCore::Clear(); }

void CQRINOrmelMPCore::Clear() {
  CQRINOrmelCategory::Clear();
  m_coreCount = 0;
}

void CQRINOrmelMPCore::Parse(const Node& node, CQRINOrmelElement* parent) {
  static const boost::regex kCorePattern("\\s*(Core)(\\d*)\\s*");
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  for (const Node& child : node.second) {
    if (child.first == "Category") {
      // A core category needs its name: without one the whole MPCore fails.
      const std::string name = child.second.get<std::string>("<xmlattr>.name");
      if (boost::regex_match(name, kCorePattern))
        ParseAndAdopt(new CQRINOrmelCortexA(), child);
      else
        ParseChildThroughFactory(child);
    } else {
      ParseChildThroughFactory(child);
    }
  }
  // Counting stops at the first missing index: Core0, Core1 and Core3 give 2.
  m_coreCount = 0;
  while (GetCore(m_coreCount)) ++m_coreCount;
}

CQRINOrmelCortexA* CQRINOrmelMPCore::GetCore(int index) const {
  CString key;
  key.Format("Core%d", index);
  // Null both when no such child exists and when it is of another type.
  return dynamic_cast<CQRINOrmelCortexA*>(FindChild(key));
}

}  // namespace ORMEL
