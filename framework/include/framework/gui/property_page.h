// The base of the tabs of a property sheet.
#pragma once

#include "afx/afxwin.h"

namespace GUI {

class CQRINpPropertyPage : public CMFCPropertyPage {
  DECLARE_DYNAMIC(CQRINpPropertyPage)

 public:
  explicit CQRINpPropertyPage(UINT templateId, UINT captionId = 0)
      : CMFCPropertyPage(templateId, captionId) {}

  virtual void SaveToConfigs() {}
  virtual void LoadFromConfigs() {}
  virtual void InitControls() {}
  virtual void UpdateControlStates() {}
  // Stores the flag and enables or disables the page's controls; when
  // enabling, UpdateControlStates then disables what must be.
  virtual void SetPageEnabled(BOOL enable);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  BOOL IsInitialised() const { return m_initialised; }
  BOOL IsPageEnabled() const { return m_enabled; }

 protected:
  // Every direct child window of the page; nothing without a window.
  void EnableChildControls(BOOL enable);

  BOOL m_initialised = FALSE;
  // Enabled until the holder's first SetPageEnabled says otherwise.
  BOOL m_enabled = TRUE;

  DECLARE_MESSAGE_MAP()
};

}  // namespace GUI
