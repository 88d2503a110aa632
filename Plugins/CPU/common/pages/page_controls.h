// What the chip pages share: control descriptions looked up by name, the
// numbers typed into edits, and list selection by item data.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "afx/afxwin.h"
#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/spin_box.h"
#include "model/ormel/ui_container.h"

namespace chip_pages {

// The description of that kind under the name; null when the map lacks the
// name or holds another kind there.
ORMEL::CQRINOrmelCheckBox* FindCheckBox(const ORMEL::CQRINOrmelUIContainer* map, const char* name);
ORMEL::CQRINOrmelSpinBox* FindSpinBox(const ORMEL::CQRINOrmelUIContainer* map, const char* name);
ORMEL::CQRINOrmelComboBox* FindComboBox(const ORMEL::CQRINOrmelUIContainer* map, const char* name);

// The window's text with white space trimmed.
CString GetTrimmedText(const CWnd& window);
// The number typed into the edit (EditTextToUInt32 of its trimmed text).
uint32_t GetUnsignedValue(const CWnd& edit);
// Whether the number lies within the spin box's bounds, compared unsigned.
bool IsInSpinRange(const ORMEL::CQRINOrmelSpinBox& spin, uint32_t value);

// Selects the entry at the position of the description's first item whose
// data converts to value (the list holds the description's items in order);
// false (selection unchanged) when no item carries it.
bool SelectItemByData(CComboBox& combo, const ORMEL::CQRINOrmelComboBox& description, int value);

// The item data of the list's selected entry into field; the field keeps its
// value when nothing is selected.
void TakeSelectedData(const CComboBox& combo, int& field);

// The items a list was last filled with from a description. A later
// settings load replaces the descriptions while a page of the earlier project
// may still be on display: the page reads what its list shows through this,
// and fills the list again once the description behind it differs.
class CFilledList {
 public:
  // Applies the description to the list (ApplyToControl) and keeps its items.
  void Fill(CComboBox& combo, const ORMEL::CQRINOrmelComboBox& description, bool withData);
  // Fills the list again when it does not hold the description's items.
  void Refresh(CComboBox& combo, const ORMEL::CQRINOrmelComboBox& description, bool withData);
  // The data text of the entry at the position; null beyond the entries.
  const char* DataAt(int position) const;

 private:
  bool Holds(const ORMEL::CQRINOrmelComboBox& description) const;

  bool m_filled = false;
  std::vector<std::pair<std::string, std::string>> m_items;  // text, data
};

// Enables or disables an edit together with its up-down.
void EnablePair(CWnd& edit, CWnd& upDown, bool enable);

}  // namespace chip_pages
