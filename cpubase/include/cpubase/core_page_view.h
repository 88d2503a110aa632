// The page of one core: a form view holding a property sheet with the
// exception tab and the low-power tab.
#pragma once

#include "afx/afxwin.h"
#include "framework/gui/form_view.h"
#include "framework/gui/property_sheet.h"

class CCortexARException;
class CCortexARLowpower;

class CCortexARView : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(CCortexARView)

 public:
  // Deletes the low-power tab, then the exception tab, then the sheet.
  ~CCortexARView() override;

  // Keeps the document and the core index.
  void SetContext(const QRINpFormContext* context) override;
  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override {}
  void UpdateControlStates() override;
  void OnInitialUpdate() override;

  int GetCoreIndex() const { return m_coreIndex; }
  GUI::CQRINpPropertySheet* GetSheet() const { return m_sheet; }
  CCortexARException* GetExceptionTab() const { return m_exceptionTab; }
  CCortexARLowpower* GetLowpowerTab() const { return m_lowpowerTab; }

 protected:
  CCortexARView();

  // Both tabs on the sheet, the sheet over the frame static; once.
  void CreatePages();

  GUI::CQRINpPropertySheet* m_sheet;
  CCortexARException* m_exceptionTab = nullptr;
  CCortexARLowpower* m_lowpowerTab = nullptr;
  int m_coreIndex = 0;
};
