/*
 * Property page whose child controls are switched on or off together, with the wanted state kept
 * in m_enabled and applied again at each activation.
 */
#include "framework/gui/property_page.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CQRINpPropertyPage, CMFCPropertyPage)

BEGIN_MESSAGE_MAP(CQRINpPropertyPage, CMFCPropertyPage)
END_MESSAGE_MAP()

BOOL CQRINpPropertyPage::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  m_initialised = TRUE;
  return TRUE;
}

BOOL CQRINpPropertyPage::OnSetActive() {
  EnableChildControls(m_enabled);
  // Runs after the blanket enable, which would otherwise overwrite the states it sets.
  if (m_enabled) UpdateControlStates();
  return CMFCPropertyPage::OnSetActive();
}

void CQRINpPropertyPage::SetPageEnabled(BOOL enable) {
  m_enabled = enable;
  EnableChildControls(enable);
  if (enable) UpdateControlStates();
}

void CQRINpPropertyPage::EnableChildControls(BOOL enable) {
  // Before the window exists just m_enabled is kept; OnSetActive applies it later.
  if (!m_hWnd) return;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    if (::IsWindow(child)) ::EnableWindow(child, enable);
}

}  // namespace GUI
