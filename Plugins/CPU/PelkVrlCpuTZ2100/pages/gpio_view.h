// The GPIO page: a property sheet with one tab per GPIO port of the chip.
#pragma once

#include <vector>

#include "afx/afxwin.h"
#include "framework/gui/form_view.h"
#include "framework/gui/property_sheet.h"
#include "gpio_port_page.h"

namespace tz2100 {

class CGPIOView : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(CGPIOView)

 public:
  static constexpr int kMaxPorts = 8;

  ~CGPIOView() override;

  void OnInitialUpdate() override;
  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override {}
  void UpdateControlStates() override;

  GUI::CQRINpPropertySheet& GetSheet() { return m_sheet; }
  const std::vector<CPageGPIOPort*>& GetPages() const { return m_pages; }

 protected:
  CGPIOView();

  // One tab per port of the "gpio" count (at most 8), placed over the frame.
  void CreatePages();

  GUI::CQRINpPropertySheet m_sheet;
  std::vector<CPageGPIOPort*> m_pages;  // owned
};

}  // namespace tz2100
