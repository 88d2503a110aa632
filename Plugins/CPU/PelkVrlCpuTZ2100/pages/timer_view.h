// The page of the cyclic timer that gives the kernel its tick: channel,
// interrupt level and input clock. Keeps the host's interrupt service
// routine of the timer channel in step.
#pragma once

#include "afx/afxwin.h"
#include "framework/gui/form_view.h"
#include "model/ormel/ui_container.h"
#include "page_controls.h"
#include "timer_controls.h"
#include "timer_record.h"

namespace tz2100 {

class CTZ2kDocument;

class CTimerView : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(CTimerView)

 public:
  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override;
  void UpdateControlStates() override;
  void OnInitialUpdate() override;

  // The channel of the item selected in the list; -1 without a description
  // or a selection.
  int GetSelectedChannel() const;
  // The level typed into its edit.
  unsigned GetLevelValue() const;

 protected:
  CTimerView();

  void DoDataExchange(CDataExchange* pDX) override;

  void OnEnKillfocusEdImask();
  void OnEnKillfocusEdClkin();
  void OnBnClickedChkUse();
  void OnCbnSelchangeCbCh();
  void OnEnChangeEdImask();

  CTZ2kDocument* GetTZ2kDocument() const;
  ORMEL::CQRINOrmelUIContainer* GetControlMap() const;
  CTimer* GetRecord() const;
  chip_pages::TimerControls Controls();

  CButton m_use;
  CComboBox m_channel;
  // What the channel list shows: the channel is read from it, not from a
  // description a later settings load may have replaced.
  chip_pages::CFilledList m_channelList;
  CEdit m_level;
  CSpinButtonCtrl m_levelSpin;
  CEdit m_clock;
  CSpinButtonCtrl m_clockSpin;

  DECLARE_MESSAGE_MAP()
};

}  // namespace tz2100
