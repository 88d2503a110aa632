/*
 * Property sheet that loads, saves or enables its pages in index order and sets up its window for
 * keyboard navigation.
 */
#include "framework/gui/property_sheet.h"

#include "framework/gui/property_page.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CQRINpPropertySheet, CMFCPropertySheet)

BEGIN_MESSAGE_MAP(CQRINpPropertySheet, CMFCPropertySheet)
END_MESSAGE_MAP()

void CQRINpPropertySheet::SaveAllPages() {
  // DYNAMIC_DOWNCAST gives null for a page of another class, so such pages are passed over.
  for (int i = 0; i < GetPageCount(); ++i)
    if (auto* page = DYNAMIC_DOWNCAST(CQRINpPropertyPage, GetPage(i))) page->SaveToConfigs();
}

void CQRINpPropertySheet::LoadAllPages() {
  for (int i = 0; i < GetPageCount(); ++i)
    if (auto* page = DYNAMIC_DOWNCAST(CQRINpPropertyPage, GetPage(i))) page->LoadFromConfigs();
}

void CQRINpPropertySheet::EnableAllPages() {
  for (int i = 0; i < GetPageCount(); ++i)
    if (auto* page = DYNAMIC_DOWNCAST(CQRINpPropertyPage, GetPage(i))) page->SetPageEnabled(TRUE);
}

void CQRINpPropertySheet::PreSubclassWindow() {
  // WS_EX_CONTROLPARENT lets dialog navigation step into the sheet's child windows, and WS_TABSTOP
  // makes the sheet itself a tab stop.
  ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  ModifyStyle(0, WS_TABSTOP);
  CMFCPropertySheet::PreSubclassWindow();
}

BOOL CQRINpPropertySheet::PreCreateWindow(CREATESTRUCT& cs) { return CMFCPropertySheet::PreCreateWindow(cs); }

BOOL CQRINpPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return CMFCPropertySheet::OnNotify(wParam, lParam, result);
}

BOOL CQRINpPropertySheet::PreTranslateMessage(MSG* msg) {
  return CMFCPropertySheet::PreTranslateMessage(msg);
}

}  // namespace GUI
