// A single-line edit that accepts typed characters only from a configured
// set, with an optional tooltip. Text set by the program or pasted is not
// checked.
#pragma once

#include "afx/afxwin.h"

class CKOVMaskedEdit : public CEdit {
 public:
  CKOVMaskedEdit() = default;
  ~CKOVMaskedEdit() override;

  // Null or empty allows every character.
  void SetAllowedChars(const char* chars);
  const CString& GetAllowedChars() const { return m_allowedChars; }
  // Creates, updates or (null) switches off the tooltip; the control's
  // window must exist (CInvalidArgException otherwise).
  void SetTooltip(const char* text);
  CToolTipCtrl* GetToolTip() const { return m_tooltip; }

  // Relays mouse messages to the tooltip.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void FilterChar(char ch);
  void OnDestroy();
  LRESULT OnUpdateToolTips(WPARAM types, LPARAM);

  CToolTipCtrl* m_tooltip = nullptr;
  CString m_allowedChars;

  DECLARE_MESSAGE_MAP()
};
