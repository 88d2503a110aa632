// The base of the plug-in's modal dialogs: Enter and Escape never close it.
#pragma once

#include "afx/afxwin.h"

namespace GUI {

class CQRINpDialog : public CDialogEx {
  DECLARE_DYNAMIC(CQRINpDialog)

 public:
  explicit CQRINpDialog(UINT templateId, CWnd* parent = nullptr) : CDialogEx(templateId, parent) {}

  virtual void SaveToConfigs() {}
  virtual void LoadFromConfigs() {}
  virtual void InitControls() {}
  virtual void UpdateControlStates() {}

  BOOL OnInitDialog() override;
  // Enter and Escape go to the focused control as ordinary keys.
  BOOL PreTranslateMessage(MSG* msg) override;

  DECLARE_MESSAGE_MAP()
};

}  // namespace GUI
