// The property sheet that a form view places on itself to hold its tabs.
#pragma once

#include "afx/afxwin.h"

namespace GUI {

class CQRINpPropertySheet : public CMFCPropertySheet {
  DECLARE_DYNAMIC(CQRINpPropertySheet)

 public:
  explicit CQRINpPropertySheet(UINT captionId = 0, CWnd* parent = nullptr, UINT selectPage = 0)
      : CMFCPropertySheet(captionId, parent, selectPage) {}
  explicit CQRINpPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0)
      : CMFCPropertySheet(caption, parent, selectPage) {}

  // SaveToConfigs / LoadFromConfigs on every page, in tab order; pages of
  // other classes are skipped.
  virtual void SaveAllPages();
  virtual void LoadAllPages();
  // SetPageEnabled(TRUE) on every page, in tab order.
  void EnableAllPages();

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // Takes part in the Tab navigation of its parent.
  void PreSubclassWindow() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  DECLARE_MESSAGE_MAP()
};

}  // namespace GUI
