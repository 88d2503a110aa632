// Frames and views. A view is a child of its frame; the frame keeps the
// active view and lays the pane with identifier AFX_IDW_PANE_FIRST over its
// client area.
#pragma once

#include "afx/cwnd.h"

#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF

class CView;
class CFrameWnd;

class PELK_PLATFORM_API CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
};

struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  void* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class PELK_PLATFORM_API CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)

 public:
  CFrameWnd() = default;
  // A top-level frame (no document template needed).
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(LPCSTR title, const RECT& rect);

  CView* GetActiveView() const { return m_pViewActive; }
  // Makes the view active; with notify the views learn it through
  // OnActivateView (old one first).
  virtual void SetActiveView(CView* view, BOOL notify = TRUE);
  // Sizes the child with AFX_IDW_PANE_FIRST to the client area.
  virtual void RecalcLayout(BOOL notify = TRUE);
  CDocument* GetActiveDocument() const { return nullptr; }

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

 protected:
  CView* m_pViewActive = nullptr;

  friend class CView;
};

class PELK_PLATFORM_API CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  CDocument* GetDocument() const { return m_pDocument; }
  virtual void OnInitialUpdate();

  // A view's WS_BORDER becomes the client-edge extended style.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
  virtual void OnActivateFrame(UINT state, CFrameWnd* frame);

 protected:
  CView() = default;
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  virtual void OnDraw(void*) {}
  // Clears the frame's active view when it is this view.
  void OnDestroy();
  // Deletes the view object.
  void PostNcDestroy() override;

  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()
};

// A view whose window is created from a dialog template.
class PELK_PLATFORM_API CFormView : public CView {
  DECLARE_DYNAMIC(CFormView)

 public:
  BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              CCreateContext* context = nullptr) override;
  // Runs data exchange into the controls.
  void OnInitialUpdate() override;
  // Dialog keyboard handling (Tab, Enter, Escape) for the view's controls.
  BOOL PreTranslateMessage(MSG* msg) override;

  UINT GetTemplateId() const { return m_nIDHelp; }

 protected:
  explicit CFormView(UINT templateId) : m_nIDHelp(templateId) {}

  UINT m_nIDHelp;
};
