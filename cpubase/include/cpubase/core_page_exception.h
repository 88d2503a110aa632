// The exception tab of a core page: the core's CPU exceptions with their
// handler names. It takes the names from the host whenever it loads and
// declares the core's exceptions when it is left and after each confirmed
// edit.
#pragma once

#include "afx/afxwin.h"
#include "framework/gui/property_page.h"

class CCortexARException : public GUI::CQRINpPropertyPage {
 public:
  explicit CCortexARException(int coreIndex);
  ~CCortexARException() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  // Row i's handler name into exception record i, then the core's
  // exceptions to the host.
  void SaveToConfigs() override;
  // The host's handler names into the configuration, then one row per
  // exception record.
  void LoadFromConfigs() override;
  // The rows of a freshly reset core, without handler names.
  void InitControls() override;
  void UpdateControlStates() override {}

  // Opens the handler editor on the selected row; nothing without one.
  void EditSelectedHandler();

  int GetCoreIndex() const { return m_coreIndex; }
  CMFCListCtrl& GetList() { return m_list; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitListColumns();
  void OnDblclkList(NMHDR* header, LRESULT* result);

  BOOL m_columnsSet = FALSE;
  CMFCListCtrl m_list;
  int m_coreIndex;

  DECLARE_MESSAGE_MAP()
};
