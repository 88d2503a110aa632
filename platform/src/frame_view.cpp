// Frames, views and form views.
#include "afx/afxwin.h"
#include "afx/frame.h"
#include "win/resources.h"

// Connects frames to their active view and builds form views from dialog templates. A frame offers
// each command to its active view before handling it itself, and stretches its first pane over the
// client area. Views clear themselves from the frame when destroyed and then delete themselves, so
// the frame's pointer does not outlive them.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CFormView, CView)

BOOL CFrameWnd::Create(LPCSTR title, const RECT& rect) {
  // A frame starts with its own client edge.
  return CreateEx(WS_EX_CLIENTEDGE, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr, 0);
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* old = m_pViewActive;
  if (view == old) return;
  // No view is active while the old one is told, so a command sent from that callback cannot be
  // routed back to it. The new view is in place before its own notification.
  m_pViewActive = nullptr;
  if (notify && old) old->OnActivateView(FALSE, view, old);
  m_pViewActive = view;
  if (notify && view) view->OnActivateView(TRUE, view, old);
}

void CFrameWnd::RecalcLayout(BOOL) {
  HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
  if (!pane) return;
  CRect client;
  GetClientRect(&client);
  ::SetWindowPos(pane, nullptr, client.left, client.top, client.Width(), client.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The active view first, then the frame itself.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) {}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  // Trades the plain border for a sunken client edge, so the view does not get both.
  if (cs.style & WS_BORDER) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
  }
  return TRUE;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  // Passes FALSE so that OnActivateView is not called on a view that is being destroyed.
  if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

// A view must therefore be created with new, and no pointer to it may be used after its window is
// gone.
void CView::PostNcDestroy() { delete this; }

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context) {
  const PelkDialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDHelp);
  if (!dialogTemplate || !parent) return FALSE;
  CREATESTRUCT cs{};
  cs.style = static_cast<LONG>(style);
  cs.hwndParent = parent->m_hWnd;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.hMenu = reinterpret_cast<HMENU>(static_cast<uintptr_t>(id));
  // PreCreateWindow may change the style, position or size, so everything below reads cs and not
  // the original arguments.
  if (!PreCreateWindow(cs)) return FALSE;
  // Set before the window exists, so handlers that run during creation can already reach the
  // document.
  if (context) m_pDocument = context->m_pCurrentDoc;
  const DWORD requested = static_cast<DWORD>(cs.style);
  // The rectangle is rebuilt from position and size: left 10 and right 110 gave cx 100, which
  // gives right 110 again. WS_VISIBLE is held back here and honoured by ShowWindow once creation
  // has succeeded.
  PelkDialogOverrides overrides{
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE,
      static_cast<DWORD>((requested & ~static_cast<DWORD>(WS_VISIBLE)) | WS_CHILD),
      cs.dwExStyle,
      TRUE,
      RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy},
      static_cast<int>(id)};
  if (!CreateFromTemplate(dialogTemplate, cs.hwndParent, &overrides)) return FALSE;
  if (requested & WS_VISIBLE) ShowWindow(SW_NORMAL);
  return TRUE;
}

void CFormView::OnInitialUpdate() {
  // Fills the controls before the base class calls OnUpdate, so an override of OnUpdate finds them
  // loaded.
  UpdateData(FALSE);
  CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) return PelkIsDialogMessage(m_hWnd, msg);
  return FALSE;
}
