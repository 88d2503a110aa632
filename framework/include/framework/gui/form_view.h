// The base of every page view: a form view that knows its document and its
// form manager, removes itself from the manager's list when its window is
// destroyed, and declares the page operations.
#pragma once

#include "afx/afxwin.h"

class CQRINpDocument;

// What a page is given when it is created; lives for the creating call.
struct QRINpFormContext {
  CQRINpDocument* document;
  int index;  // the core or channel of the page; 0 when not used
};

namespace GUI {

class CQRINpFormManager;

class CQRINpFormView : public CFormView {
  DECLARE_DYNAMIC(CQRINpFormView)

 public:
  // Stores the document.
  virtual void SetContext(const QRINpFormContext* context);
  // Controls into the chip configuration.
  virtual void SaveToConfigs() {}
  // Chip configuration into the controls, ending with UpdateControlStates.
  virtual void LoadFromConfigs() {}
  // Labels, ranges, items and enabled states from the control descriptions.
  virtual void InitControls() {}
  // Enables or disables controls from the descriptions and current values.
  virtual void UpdateControlStates() {}

  CQRINpDocument* GetQRINpDocument() const { return m_document; }
  CQRINpFormManager* GetFormManager() const { return m_formManager; }
  bool IsInitialised() const { return m_initialised; }
  bool IsUpdating() const { return m_updating; }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
  void OnActivateFrame(UINT state, CFrameWnd* frame) override;

 protected:
  explicit CQRINpFormView(UINT templateId) : CFormView(templateId) {}

  // Unlists the view, then deletes it.
  void PostNcDestroy() override;
  void OnWindowPosChanging(WINDOWPOS* position);

  CQRINpDocument* m_document = nullptr;
  CQRINpFormManager* m_formManager = nullptr;
  // Set by a subclass once its initial update ran; its handlers act only then.
  bool m_initialised = false;
  // Set by a subclass while it writes an edit text itself; its EN_CHANGE
  // handlers ignore changes meanwhile.
  bool m_updating = false;

  friend class CQRINpFormManager;

  DECLARE_MESSAGE_MAP()
};

}  // namespace GUI
