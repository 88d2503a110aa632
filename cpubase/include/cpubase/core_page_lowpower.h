// The low-power tab of a core page: the core's sleep-at-idle switch.
#pragma once

#include "afx/afxwin.h"
#include "framework/gui/property_page.h"

namespace ORMEL {
class CQRINOrmelCheckBox;
}

class CCortexARLowpower : public GUI::CQRINpPropertyPage {
 public:
  explicit CCortexARLowpower(int coreIndex);
  ~CCortexARLowpower() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  // The core's "IDC_CHK_SLEEP" description onto the check box.
  void InitControls() override;
  // The description's enable state onto the check box.
  void UpdateControlStates() override;

  int GetCoreIndex() const { return m_coreIndex; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The check-box description "IDC_CHK_SLEEP" of the page's core, or null.
  const ORMEL::CQRINOrmelCheckBox* FindSleepDescription() const;

  CButton m_sleep;
  int m_coreIndex;
};
