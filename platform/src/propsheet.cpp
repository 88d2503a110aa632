// Property pages and sheets.
#include "afx/propsheet.h"

#include <algorithm>

#include "afx/afxwin.h"
#include "win/resources.h"

// Runs a tabbed sheet of dialog pages, keeping a list of page pointers, a tab control and the
// index of the active page in step. A page gets its window from its dialog template only when it
// is first activated. Code switches pages through SetActivePage, the user through the tab
// notifications in OnNotify. Both ask the old page's OnKillActive first, then create the new
// window, move the index, call OnSetActive, and show the new page before hiding the old one.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)

namespace {

const int kTabHeight = 21;  // the tab row above the pages
const int kMargin = 4;

}  // namespace

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId, nullptr) {
  if (captionId && m_strCaption.LoadString(captionId)) {
    m_psp.dwFlags |= PSP_USETITLE;
    // The title points into m_strCaption and is no copy, so changing that string later can leave
    // pszTitle stale.
    m_psp.pszTitle = m_strCaption;
  }
}

BOOL CPropertyPage::OnSetActive() {
  // Only a return to the page reloads its controls from the members; the first activation just
  // clears the flag.
  if (m_bFirstSetActive)
    m_bFirstSetActive = FALSE;
  else
    UpdateData(FALSE);
  return TRUE;
}

// A failed data exchange answers FALSE, which keeps the sheet on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CString CPropertyPage::GetTitle() const {
  if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) return CString(m_psp.pszTitle);
  const PelkDialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDHelp);
  return CString(dialogTemplate && dialogTemplate->caption ? dialogTemplate->caption : "");
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), m_nStartPage(selectPage) {
  if (captionId) m_strCaption.LoadString(captionId);
}

CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_pParentWnd(parent), m_nStartPage(selectPage) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  m_pages.push_back(page);
  // Without a window the page is only listed, and Create adds its tab later. The count already
  // includes the new page, hence the minus one.
  if (m_hWnd) m_tab.InsertItem(GetPageCount() - 1, page->GetTitle());
}

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<size_t>(index)];
  // Removing the active page leaves none active (-1). Removing an earlier one shifts the index:
  // with page 2 active, removing page 0 gives 1. The page object itself is not deleted.
  if (index == m_activeIndex) m_activeIndex = -1;
  if (m_activeIndex > index) --m_activeIndex;
  m_pages.erase(m_pages.begin() + index);
  if (page->m_hWnd) page->DestroyWindow();
  if (m_tab.m_hWnd) m_tab.DeleteItem(index);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return (index >= 0 && index < GetPageCount()) ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_activeIndex); }

CTabCtrl* CPropertySheet::GetTabControl() const {
  return m_tab.m_hWnd ? const_cast<CTabCtrl*>(&m_tab) : nullptr;
}

CRect CPropertySheet::PageRect() const {
  CRect client;
  GetClientRect(&client);
  // A client of 208 by 129 gives (4, 25, 204, 125); the lower bounds keep a tiny client from
  // yielding a negative size.
  return CRect(kMargin, kTabHeight + kMargin, std::max<int>(kMargin, client.right - kMargin),
               std::max<int>(kTabHeight + kMargin, client.bottom - kMargin));
}

bool CPropertySheet::CreatePageWindow(CPropertyPage* page) {
  if (page->m_hWnd) return true;
  const PelkDialogTemplate* dialogTemplate = AfxFindDialogTemplate(page->m_nIDHelp);
  if (!dialogTemplate) return false;
  page->m_pParentWnd = this;
  const CRect rect = PageRect();
  PelkDialogOverrides overrides{
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE,
      WS_CHILD | WS_TABSTOP | DS_CONTROL,
      WS_EX_CONTROLPARENT,
      TRUE,
      rect,
      0};
  // The page window becomes a child of the sheet; whoever calls this shows it afterwards.
  return page->CreateFromTemplate(dialogTemplate, m_hWnd, &overrides) != FALSE;
}

BOOL CPropertySheet::SetActivePage(int index) {
  CPropertyPage* next = GetPage(index);
  if (!next || !m_hWnd) return FALSE;
  CPropertyPage* current = GetActivePage();
  // Asked before anything changes, so a refusal leaves the old page active. Activating the current
  // page again skips the question.
  if (current && current != next && current->m_hWnd && !current->OnKillActive()) return FALSE;
  if (!CreatePageWindow(next)) return FALSE;
  m_activeIndex = index;
  m_tab.SetCurSel(index);
  next->OnSetActive();
  if (next->m_hWnd) next->ShowWindow(SW_SHOW);
  if (current && current != next && current->m_hWnd) current->ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
  if (parent) m_pParentWnd = parent;
  if (style == static_cast<DWORD>(-1))
    style = WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE;
  // As large as the largest page, with the tab row above it.
  int width = 0;
  int height = 0;
  for (CPropertyPage* page : m_pages) {
    if (const PelkDialogTemplate* t = AfxFindDialogTemplate(page->m_nIDHelp)) {
      RECT r{0, 0, t->cx, t->cy};
      MapDialogRect(nullptr, &r);
      width = std::max<int>(width, r.right);
      height = std::max<int>(height, r.bottom);
    }
  }
  // Width and height are maximised separately: pages of 200 by 100 and 150 by 120 pixels give 200
  // by 120, hence a sheet of 208 by 149.
  const CRect rect(0, 0, width + 2 * kMargin, height + kTabHeight + 2 * kMargin);
  // The sheet is created hidden and shown last, so it does not appear before its tabs and first
  // page are in place.
  const bool visible = (style & WS_VISIBLE) != 0;
  if (!CreateEx(exStyle, WC_DIALOG_PELK, m_strCaption, style & ~static_cast<DWORD>(WS_VISIBLE), rect,
                (style & WS_CHILD) ? m_pParentWnd : m_pParentWnd, 0, nullptr))
    return FALSE;
  CRect client;
  GetClientRect(&client);
  if (!m_tab.CreateEx(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, client, this,
                      AFX_IDC_TAB_CONTROL)) {
    DestroyWindow();
    return FALSE;
  }
  for (int i = 0; i < GetPageCount(); ++i) m_tab.InsertItem(i, m_pages[static_cast<size_t>(i)]->GetTitle());
  // A start index past the end falls back to the last page: 7 with three pages selects 2.
  if (GetPageCount() > 0) SetActivePage(std::min<int>(static_cast<int>(m_nStartPage), GetPageCount() - 1));
  if (visible) ShowWindow(SW_SHOW);
  return TRUE;
}

INT_PTR CPropertySheet::DoModal() { return IDCANCEL; }

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header && header->hwndFrom == m_tab.m_hWnd) {
    // A result of TRUE vetoes the tab change, so the page that refused stays selected.
    if (header->code == TCN_SELCHANGING) {
      CPropertyPage* current = GetActivePage();
      *result = (current && current->m_hWnd && !current->OnKillActive()) ? TRUE : FALSE;
      return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
      // The page left has already agreed to go.
      const int index = m_tab.GetCurSel();
      CPropertyPage* next = GetPage(index);
      CPropertyPage* current = GetActivePage();
      if (next && CreatePageWindow(next)) {
        m_activeIndex = index;
        next->OnSetActive();
        if (next->m_hWnd) next->ShowWindow(SW_SHOW);
        if (current && current != next && current->m_hWnd) current->ShowWindow(SW_HIDE);
      } else {
        // The new page has no window, so the tab goes back to the page that is still active.
        m_tab.SetCurSel(m_activeIndex);
      }
      *result = 0;
      return TRUE;
    }
  }
  return CWnd::OnNotify(wParam, lParam, result);
}
