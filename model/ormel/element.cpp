/*
 * Builds and owns the element tree: each child is created by the factory from its tag, parsed,
 * then stored under its own name. Lookups return borrowed pointers that end with Clear or the
 * owner's destruction.
 */
#include "model/ormel/element.h"

#include <memory>
#include <string>

namespace ORMEL {

CQRINOrmelElement::~CQRINOrmelElement() { CQRINOrmelElement::Clear(); }

void CQRINOrmelElement::Clear() {
  for (auto& entry : m_children) {
    entry.second->Clear();
    delete entry.second;
  }
  m_children.clear();
}

bool CQRINOrmelElement::AddChild(const std::pair<CString, CQRINOrmelElement*>& entry) {
  return m_children.insert(entry).second;
}

CQRINOrmelElement* CQRINOrmelElement::FindChild(const char* key) const {
  const auto it = m_children.find(CString(key));
  return it == m_children.end() ? nullptr : it->second;
}

CQRINOrmelElement* CQRINOrmelElement::FindControl(const char* symbol, const char* controlName) const {
  const CQRINOrmelElement* parameter = FindChild(symbol);
  return parameter ? parameter->FindChild(controlName) : nullptr;
}

void CQRINOrmelElement::ParseChildren(const Node& node) {
  // Attribute nodes and unknown tags pass through here too; the factory makes no element for them.
  for (const Node& child : node.second) ParseChildThroughFactory(child);
}

CQRINOrmelElement* CQRINOrmelElement::ParseChildThroughFactory(const Node& child) {
  CQRINOrmelElement* element = CreateElement(child.first.c_str());
  return element ? ParseAndAdopt(element, child) : nullptr;
}

CQRINOrmelElement* CQRINOrmelElement::ParseAndAdopt(CQRINOrmelElement* element, const Node& child) {
  std::unique_ptr<CQRINOrmelElement> owned(element);
  // Parsing has to precede AddChild because it sets the name used as key. If that name is taken,
  // the earlier child stays, the new element is deleted and the result is null.
  owned->Parse(child, this);
  if (!AddChild(std::make_pair(owned->GetName(), owned.get()))) return nullptr;
  return owned.release();
}

size_t HasChildElements(const boost::property_tree::ptree& node) {
  size_t count = 0;
  for (const auto& child : node)
    if (child.first != "<xmlattr>") ++count;
  return count;
}

CString GetAttribute(const boost::property_tree::ptree& node, const char* name, const char* fallback) {
  const boost::property_tree::ptree* attributes = nullptr;
  const auto found = node.find("<xmlattr>");
  if (found != node.not_found()) attributes = &found->second;
  if (!attributes) return CString(fallback);
  const auto attribute = attributes->find(name);
  // The fallback is for absent attributes; one that is present but empty returns empty text.
  if (attribute == attributes->not_found()) return CString(fallback);
  return CString(attribute->second.data());
}

}  // namespace ORMEL
