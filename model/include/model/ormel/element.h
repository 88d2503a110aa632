// The Ormel element tree: the in-memory form of a settings file. Every
// element owns its children, each under a unique key (its name).
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstddef>
#include <map>
#include <utility>

#include "afx/cstring.h"

namespace ORMEL {

// One child entry of a property tree: the tag and its subtree (attributes
// under "<xmlattr>", child elements in document order, the text).
using Node = boost::property_tree::ptree::value_type;

class CQRINOrmelSettings;
class CQRINOrmelCategory;
class CQRINOrmelParameter;
class CQRINOrmelSpinBox;
class CQRINOrmelTextBox;
class CQRINOrmelRadioButton;
class CQRINOrmelCheckBox;
class CQRINOrmelComboBox;
class CQRINOrmelRange;
class CQRINOrmelOther;

class CQRINOrmelElement {
 public:
  // Unique keys in a fixed order, so that walks over the tree are repeatable.
  using ChildMap = std::map<CString, CQRINOrmelElement*>;

  CQRINOrmelElement() = default;
  CQRINOrmelElement(const CQRINOrmelElement&) = delete;
  CQRINOrmelElement& operator=(const CQRINOrmelElement&) = delete;
  virtual ~CQRINOrmelElement();

  // Kind tests: an element answers itself to the query of its own kind.
  virtual CQRINOrmelSettings* AsSettings() { return nullptr; }
  virtual CQRINOrmelCategory* AsCategory() { return nullptr; }
  virtual CQRINOrmelParameter* AsParameter() { return nullptr; }
  virtual CQRINOrmelSpinBox* AsSpinBox() { return nullptr; }
  virtual CQRINOrmelTextBox* AsTextBox() { return nullptr; }
  virtual CQRINOrmelRadioButton* AsRadioButton() { return nullptr; }
  virtual CQRINOrmelCheckBox* AsCheckBox() { return nullptr; }
  virtual CQRINOrmelComboBox* AsComboBox() { return nullptr; }
  virtual CQRINOrmelRange* AsRange() { return nullptr; }
  virtual CQRINOrmelOther* AsOther() { return nullptr; }

  // Clears and deletes every child, then empties the map.
  virtual void Clear();
  // Reads one node into a new or cleared element; parent is recorded.
  virtual void Parse(const Node& node, CQRINOrmelElement* parent) = 0;
  // The key under which the element is stored in its parent.
  virtual const CString& GetName() const = 0;
  // Stores the element under the key; false, and nothing stored, when the key
  // is taken (the caller then deletes the element).
  virtual bool AddChild(const std::pair<CString, CQRINOrmelElement*>& entry);

  // The element for a markup tag (compared without regard to case), unparsed;
  // null for any other tag or when it cannot be made. Never throws.
  static CQRINOrmelElement* CreateElement(const char* tag);

  // The child keyed symbol, then its child keyed controlName; null when either
  // is missing. The kind is not tested.
  CQRINOrmelElement* FindControl(const char* symbol, const char* controlName) const;

  CQRINOrmelElement* GetParent() const { return m_parent; }
  const ChildMap& GetChildren() const { return m_children; }
  // The child stored under key, or null.
  CQRINOrmelElement* FindChild(const char* key) const;
  const CString& GetValue() const { return m_value; }

 protected:
  // Reads every child of the node through the factory: tags it does not know
  // are skipped, and of equal keys the first wins.
  void ParseChildren(const Node& node);
  // Makes, parses and adds one child through the factory. An element whose
  // key is taken is deleted; one whose Parse throws is deleted before the
  // error goes on. Answers the stored element or null.
  CQRINOrmelElement* ParseChildThroughFactory(const Node& child);
  // Parses a new element made by the caller and adds it (ownership passes
  // here). Answers the element when stored, null when it was deleted.
  CQRINOrmelElement* ParseAndAdopt(CQRINOrmelElement* element, const Node& child);

  CQRINOrmelElement* m_parent = nullptr;
  ChildMap m_children;
  CString m_value;
};

// The number of children of a node other than "<xmlattr>".
size_t HasChildElements(const boost::property_tree::ptree& node);

// The text of the attribute, or fallback when it is missing.
CString GetAttribute(const boost::property_tree::ptree& node, const char* name, const char* fallback = "");

}  // namespace ORMEL
