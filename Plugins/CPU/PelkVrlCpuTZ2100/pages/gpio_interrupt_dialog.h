// The modal dialog that edits one GPIO pin's interrupt settings: the output
// mask and the event, detection and both-edge choices.
#pragma once

#include <cstdint>

#include "afx/afxwin.h"
#include "framework/gui/dialog.h"

namespace tz2100 {

class CIntEdit : public GUI::CQRINpDialog {
 public:
  explicit CIntEdit(CWnd* parent = nullptr);

  // Set before DoModal, read after it ends with IDOK.
  uint8_t imask = 0;
  uint8_t intev = 0;
  uint8_t intse = 0;
  uint8_t intbe = 0;

  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CComboBox m_imask;
  CComboBox m_intev;
  CComboBox m_intse;
  CComboBox m_intbe;
};

}  // namespace tz2100
