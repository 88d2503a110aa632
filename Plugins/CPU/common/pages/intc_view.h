// The page of the Cortex-A9 interrupt controller: its use and the number of
// implemented priority bits, with the priority mask that follows.
#pragma once

#include "afx/afxwin.h"
#include "framework/gui/form_view.h"
#include "intc_record.h"
#include "model/ormel/ui_container.h"

class CA9IntcView : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(CA9IntcView)

 public:
  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override;
  void UpdateControlStates() override;
  void OnInitialUpdate() override;

  // "0x%X" of the mask of b priority bits; "0x0" outside 1 to 8.
  static CString FormatPriorityMask(int bits);

 protected:
  CA9IntcView();

  void DoDataExchange(CDataExchange* pDX) override;

  void OnEnKillfocusEdBits();
  void OnBnClickedChkIntcUse();
  void OnEnChangeEdBits();

  // The settings' INTC control map and the configuration's record; null
  // while the document has none.
  ORMEL::CQRINOrmelUIContainer* GetControlMap() const;
  CIntc* GetRecord() const;

  CButton m_use;
  CEdit m_bits;
  CSpinButtonCtrl m_bitsSpin;
  CEdit m_mask;

  DECLARE_MESSAGE_MAP()
};
