/*
 * Edits the four interrupt bytes of a pin through combo boxes, working on the dialog's own members
 * and never on the port records. The caller sets the members before DoModal; opening fills the
 * lists and selects the matching entries, and OK reads the selections back for the caller to
 * store.
 */
#include "gpio_interrupt_dialog.h"

#include "gpio_choices.h"
#include "timer_gpio_page_ids.h"

namespace tz2100 {

CIntEdit::CIntEdit(CWnd* parent) : GUI::CQRINpDialog(IDD_GPIO_INTERRUPT, parent) {}

void CIntEdit::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GPIO_IMASK, m_imask);
  DDX_Control(pDX, IDC_GPIO_INTEV, m_intev);
  DDX_Control(pDX, IDC_GPIO_INTSE, m_intse);
  DDX_Control(pDX, IDC_GPIO_INTBE, m_intbe);
}

BOOL CIntEdit::OnInitDialog() {
  GUI::CQRINpDialog::OnInitDialog();
  // The lists must be filled before LoadFromConfigs can select an entry by position.
  InitControls();
  LoadFromConfigs();
  return TRUE;
}

void CIntEdit::OnOK() {
  // CDialog::OnOK ends the dialog, so the selections are read before it.
  SaveToConfigs();
  CDialog::OnOK();
}

void CIntEdit::InitControls() {
  CComboBox* combo[] = {&m_imask, &m_intev, &m_intse, &m_intbe};
  for (int k = 0; k < kInterruptChoiceCount; ++k)
    if (const auto* description = FindInterruptChoice(k)) description->ApplyToControl(combo[k], true);
}

void CIntEdit::LoadFromConfigs() {
  CComboBox* combo[] = {&m_imask, &m_intev, &m_intse, &m_intbe};
  const uint8_t values[] = {imask, intev, intse, intbe};
  for (int k = 0; k < kInterruptChoiceCount; ++k) SelectChoice(*combo[k], FindInterruptChoice(k), values[k]);
  UpdateControlStates();
}

void CIntEdit::SaveToConfigs() {
  CComboBox* combo[] = {&m_imask, &m_intev, &m_intse, &m_intbe};
  uint8_t* values[] = {&imask, &intev, &intse, &intbe};
  for (int k = 0; k < kInterruptChoiceCount; ++k)
    TakeSelectedByte(*combo[k], FindInterruptChoice(k), *values[k]);
}

}  // namespace tz2100
