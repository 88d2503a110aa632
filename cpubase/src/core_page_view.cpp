/*
 * Form view that hosts a property sheet with an exception tab and a low-power tab for one core.
 * SetContext has to supply the core index before the first OnInitialUpdate, because CreatePages
 * passes it to the tabs' constructors and runs only once. Loading, saving and enabling are then
 * handed to the sheet for its pages.
 */
#include "cpubase/core_page_view.h"

#include "cpubase/core_page_exception.h"
#include "cpubase/core_page_ids.h"
#include "cpubase/core_page_lowpower.h"

IMPLEMENT_DYNCREATE(CCortexARView, GUI::CQRINpFormView)

CCortexARView::CCortexARView()
    : GUI::CQRINpFormView(IDD_CORE_PAGE), m_sheet(new GUI::CQRINpPropertySheet("")) {}

CCortexARView::~CCortexARView() {
  // An MFC property sheet does not own the pages added to it, so the view deletes them itself.
  delete m_lowpowerTab;
  delete m_exceptionTab;
  delete m_sheet;
}

void CCortexARView::SetContext(const QRINpFormContext* context) {
  GUI::CQRINpFormView::SetContext(context);
  if (context) m_coreIndex = context->index;
}

void CCortexARView::SaveToConfigs() { m_sheet->SaveAllPages(); }

void CCortexARView::LoadFromConfigs() {
  m_sheet->LoadAllPages();
  UpdateControlStates();
}

void CCortexARView::UpdateControlStates() {
  m_sheet->EnableWindow(TRUE);
  m_sheet->EnableAllPages();
}

void CCortexARView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (!m_initialised) CreatePages();
  InitControls();
  LoadFromConfigs();
}

void CCortexARView::CreatePages() {
  m_exceptionTab = new CCortexARException(m_coreIndex);
  m_lowpowerTab = new CCortexARLowpower(m_coreIndex);
  m_sheet->AddPage(m_exceptionTab);
  m_sheet->AddPage(m_lowpowerTab);
  m_sheet->Create(this, WS_CHILD | WS_VISIBLE, 0);
  if (CWnd* frame = GetDlgItem(IDC_CORE_SHEET_FRAME)) {
    CRect rect;
    frame->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The sheet takes the frame's size but sits 7 pixels further left: a frame from x 20 to 320
    // gives a sheet from 13 to 313.
    m_sheet->SetWindowPos(nullptr, rect.left - 7, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
  }
  m_initialised = true;
}
