#include "page_controls.h"

#include "framework/number_text.h"
#include "model/ormel/element.h"

namespace chip_pages {

namespace {

ORMEL::CQRINOrmelElement* Find(const ORMEL::CQRINOrmelUIContainer* map, const char* name) {
  return map ? map->Find(name) : nullptr;
}

}  // namespace

ORMEL::CQRINOrmelCheckBox* FindCheckBox(const ORMEL::CQRINOrmelUIContainer* map, const char* name) {
  ORMEL::CQRINOrmelElement* element = Find(map, name);
  return element ? element->AsCheckBox() : nullptr;
}

ORMEL::CQRINOrmelSpinBox* FindSpinBox(const ORMEL::CQRINOrmelUIContainer* map, const char* name) {
  ORMEL::CQRINOrmelElement* element = Find(map, name);
  return element ? element->AsSpinBox() : nullptr;
}

ORMEL::CQRINOrmelComboBox* FindComboBox(const ORMEL::CQRINOrmelUIContainer* map, const char* name) {
  ORMEL::CQRINOrmelElement* element = Find(map, name);
  return element ? element->AsComboBox() : nullptr;
}

CString GetTrimmedText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  text.Trim();
  return text;
}

uint32_t GetUnsignedValue(const CWnd& edit) { return EditTextToUInt32(GetTrimmedText(edit)); }

// A negative bound is compared as its wrapped value, just as ReadUnsignedText turns a typed "-5"
// into 4294967291.
bool IsInSpinRange(const ORMEL::CQRINOrmelSpinBox& spin, uint32_t value) {
  return value >= static_cast<uint32_t>(spin.lower) && value <= static_cast<uint32_t>(spin.upper);
}

bool SelectItemByData(CComboBox& combo, const ORMEL::CQRINOrmelComboBox& description, int value) {
  const auto item = description.FindItemByData(value);
  if (item == description.items.end()) return false;
  // By position: a prefix search on the text could find an earlier entry.
  combo.SetCurSel(static_cast<int>(item - description.items.begin()));
  return true;
}

void TakeSelectedData(const CComboBox& combo, int& field) {
  const int selected = combo.GetCurSel();
  if (selected != CB_ERR) field = static_cast<int>(combo.GetItemData(selected));
}

void CFilledList::Fill(CComboBox& combo, const ORMEL::CQRINOrmelComboBox& description, bool withData) {
  description.ApplyToControl(&combo, withData);
  m_items.clear();
  for (const auto& item : description.items) m_items.emplace_back(item.text.str(), item.data.str());
  m_filled = true;
}

// A list that already matches is left alone, which keeps its current selection.
void CFilledList::Refresh(CComboBox& combo, const ORMEL::CQRINOrmelComboBox& description, bool withData) {
  if (!Holds(description)) Fill(combo, description, withData);
}

// The returned pointer belongs to m_items and is invalid after the next Fill. A position of -1, as
// for no selection, gives null.
const char* CFilledList::DataAt(int position) const {
  if (position < 0 || static_cast<size_t>(position) >= m_items.size()) return nullptr;
  return m_items[static_cast<size_t>(position)].second.c_str();
}

bool CFilledList::Holds(const ORMEL::CQRINOrmelComboBox& description) const {
  // m_filled tells a list never filled from one filled with no items; by size alone both would
  // match an empty description.
  if (!m_filled || m_items.size() != description.items.size()) return false;
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].first != description.items[i].text.str() ||
        m_items[i].second != description.items[i].data.str())
      return false;
  return true;
}

void EnablePair(CWnd& edit, CWnd& upDown, bool enable) {
  edit.EnableWindow(enable);
  upDown.EnableWindow(enable);
}

}  // namespace chip_pages
