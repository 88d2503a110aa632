// Property pages and sheets. A sheet holds a tab control and the pages'
// dialog windows, created when a page is first shown; the first page is
// activated while the sheet is created. Switching tabs kills the page left
// (which may refuse), creates the page entered if needed, sets it active and
// then shows it and hides the other.
#pragma once

#include <vector>

#include "afx/controls.h"
#include "afx/dialog.h"

#define AFX_IDC_TAB_CONTROL 0x3020
#define PSP_USETITLE 0x00000008

struct PROPSHEETPAGEA {
  DWORD dwSize = sizeof(PROPSHEETPAGEA);
  DWORD dwFlags = 0;
  LPCSTR pszTitle = nullptr;
};

class CPropertySheet;

class PELK_PLATFORM_API CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  explicit CPropertyPage(UINT templateId = 0, UINT captionId = 0);

  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual void OnOK() override {}
  virtual void OnCancel() override {}
  void SetModified(BOOL = TRUE) {}
  // The tab's text: the caption given to the page, else the template's.
  CString GetTitle() const;

  PROPSHEETPAGEA m_psp;

 protected:
  BOOL m_bFirstSetActive = TRUE;
  CString m_strCaption;

  friend class CPropertySheet;
};

class PELK_PLATFORM_API CMFCPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CMFCPropertyPage)

 public:
  explicit CMFCPropertyPage(UINT templateId = 0, UINT captionId = 0) : CPropertyPage(templateId, captionId) {}
};

class PELK_PLATFORM_API CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  explicit CPropertySheet(UINT captionId = 0, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

  void AddPage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_activeIndex; }
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  CTabCtrl* GetTabControl() const;

  // A modeless sheet; with WS_CHILD a child of parent. Zero pages allowed.
  using CWnd::Create;  // the window-class form stays callable
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = (DWORD)-1, DWORD exStyle = 0);
  INT_PTR DoModal();

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  bool CreatePageWindow(CPropertyPage* page);
  CRect PageRect() const;

  CString m_strCaption;
  CWnd* m_pParentWnd;
  UINT m_nStartPage;
  std::vector<CPropertyPage*> m_pages;
  int m_activeIndex = -1;
  CTabCtrl m_tab;
};

class PELK_PLATFORM_API CMFCPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CMFCPropertySheet)

 public:
  enum PropSheetLook {
    PropSheetLook_Tabs,
    PropSheetLook_OutlookBar,
    PropSheetLook_Tree,
    PropSheetLook_OneNoteTabs,
    PropSheetLook_List
  };
  explicit CMFCPropertySheet(UINT captionId = 0, CWnd* parent = nullptr, UINT selectPage = 0)
      : CPropertySheet(captionId, parent, selectPage) {}
  explicit CMFCPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0)
      : CPropertySheet(caption, parent, selectPage) {}
  void SetLook(PropSheetLook look, int = -1) { m_look = look; }
  PropSheetLook GetLook() const { return m_look; }

 private:
  PropSheetLook m_look = PropSheetLook_Tabs;
};
