#include "gpio_view.h"

#include <algorithm>

#include "cpubase/cortex_ar_settings.h"
#include "framework/plugin_interfaces.h"
#include "timer_gpio_page_ids.h"

namespace tz2100 {

IMPLEMENT_DYNCREATE(CGPIOView, GUI::CQRINpFormView)

CGPIOView::CGPIOView() : GUI::CQRINpFormView(IDD_GPIO_VIEW) {}

CGPIOView::~CGPIOView() {
  for (CPageGPIOPort* page : m_pages) delete page;
  m_pages.clear();
}

void CGPIOView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (!m_initialised) CreatePages();
  InitControls();
  LoadFromConfigs();
}

void CGPIOView::CreatePages() {
  const auto* settings = m_document ? dynamic_cast<CCortexARSettings*>(m_document->GetSettings()) : nullptr;
  // Without settings the count is 0 and the sheet gets no tabs; a count of 10 is cut to 8.
  const int count = std::min(settings ? settings->GetPeripheralCount("gpio") : 0, kMaxPorts);
  for (int i = 0; i < count; ++i) {
    auto* page = new CPageGPIOPort(i);
    m_sheet.AddPage(page);
    m_pages.push_back(page);
  }
  m_sheet.Create(this, WS_CHILD | WS_VISIBLE, 0);
  if (CWnd* frame = GetDlgItem(IDC_GPIO_SHEET_FRAME)) {
    CRect rect;
    frame->GetWindowRect(&rect);
    // A child window is placed in its parent's client coordinates, but GetWindowRect gives screen
    // coordinates.
    ScreenToClient(&rect);
    m_sheet.SetWindowPos(nullptr, rect.left - 7, rect.top, rect.Width(), rect.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    frame->ShowWindow(SW_HIDE);
  }
  if (CTabCtrl* tabs = m_sheet.GetTabControl()) {
    for (int i = 0; i < count; ++i) {
      CString text;
      // Two tabs share each number: i = 0 gives GPIO0_1, i = 1 gives GPIO0_2 and i = 5 gives
      // GPIO2_2.
      text.Format("GPIO%d_%d", i / 2, i % 2 == 0 ? 1 : 2);
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text.GetBuffer();
      tabs->SetItem(i, &item);
      text.ReleaseBuffer();
    }
  }
  m_initialised = true;
}

void CGPIOView::SaveToConfigs() { m_sheet.SaveAllPages(); }

void CGPIOView::LoadFromConfigs() {
  m_sheet.LoadAllPages();
  UpdateControlStates();
}

void CGPIOView::UpdateControlStates() {
  m_sheet.EnableWindow(TRUE);
  m_sheet.EnableAllPages();
}

}  // namespace tz2100
