// The page of the Cortex-A9 private timer that gives the kernel its tick:
// interrupt level and input clock. Keeps the host's interrupt service
// routine of the timer in step.
#pragma once

#include "afx/afxwin.h"
#include "framework/gui/form_view.h"
#include "model/ormel/ui_container.h"
#include "ptimer_record.h"
#include "timer_controls.h"

namespace tz2000 {

class CA9Document;

class CA9PTimerView : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(CA9PTimerView)

 public:
  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override;
  void UpdateControlStates() override;
  void OnInitialUpdate() override;

 protected:
  CA9PTimerView();

  void DoDataExchange(CDataExchange* pDX) override;

  void OnEnKillfocusEdPtimerImask();
  void OnBnClickedChkPtimerUse();
  void OnEnChangeEdPtimerImask();

  CA9Document* GetA9Document() const;
  // The settings' private-timer control map, or null without the category.
  ORMEL::CQRINOrmelUIContainer* GetControlMap() const;
  CPTimer* GetRecord() const;
  chip_pages::TimerControls Controls();

  CButton m_use;
  CEdit m_level;
  CSpinButtonCtrl m_levelSpin;
  CEdit m_clock;
  CSpinButtonCtrl m_clockSpin;

  DECLARE_MESSAGE_MAP()
};

}  // namespace tz2000
