/*
 * The base of the form pages: it holds the page's document and manager and otherwise passes most
 * events on to CFormView.
 */
#include "framework/gui/form_view.h"

#include "framework/gui/form_manager.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CQRINpFormView, CFormView)

BEGIN_MESSAGE_MAP(CQRINpFormView, CFormView)
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

void CQRINpFormView::SetContext(const QRINpFormContext* context) {
  // A null context keeps the document already set.
  if (context) m_document = context->document;
}

BOOL CQRINpFormView::PreCreateWindow(CREATESTRUCT& cs) { return CFormView::PreCreateWindow(cs); }

BOOL CQRINpFormView::OnCommand(WPARAM wParam, LPARAM lParam) { return CFormView::OnCommand(wParam, lParam); }

BOOL CQRINpFormView::PreTranslateMessage(MSG* msg) { return CFormView::PreTranslateMessage(msg); }

void CQRINpFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
  CFormView::OnActivateView(activate, activateView, deactiveView);
}

void CQRINpFormView::OnActivateFrame(UINT state, CFrameWnd* frame) {
  CFormView::OnActivateFrame(state, frame);
}

// Default hands the message straight to the window procedure, bypassing the handler of the base
// classes.
void CQRINpFormView::OnWindowPosChanging(WINDOWPOS*) { Default(); }

void CQRINpFormView::PostNcDestroy() {
  // Unlisting comes first because the base call deletes this view, after which no member may be
  // touched.
  if (m_formManager) m_formManager->RemoveForm(this);
  CFormView::PostNcDestroy();
}

}  // namespace GUI
