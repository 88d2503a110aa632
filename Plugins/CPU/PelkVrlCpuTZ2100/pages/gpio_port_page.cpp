/*
 * Shows one GPIO port as sixteen pin rows and keeps them in step with the port's record in the
 * chip document. The settings supply the choices and the record the values: lists are filled when
 * the page opens, values are loaded then and again at each activation, and they are written back
 * when the page loses activation. Function and direction changes only re-evaluate which controls
 * of the row are enabled. The interrupt bytes take another path, through a modal dialog whose
 * result goes to the record on OK.
 */
#include "gpio_port_page.h"

#include "framework/module_resource.h"
#include "gpio_choices.h"
#include "gpio_interrupt_dialog.h"
#include "gpio_ports.h"
#include "gpio_settings.h"
#include "pin_descriptor.h"
#include "timer_gpio_page_ids.h"

namespace tz2100 {

using namespace chip_pages;

// Shared by all port pages, as they use the same dialog template; the first page constructed fills
// it.
std::vector<PinControlIds> CPageGPIOPort::s_pinControlIds;

namespace {

const ORMEL::CQRINOrmelComboBox* FindChoice(const ORMEL::CQRINOrmelElement* element, const char* symbol,
                                            const char* control) {
  ORMEL::CQRINOrmelElement* found = element ? element->FindControl(symbol, control) : nullptr;
  return found ? found->AsComboBox() : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageGPIOPort, GUI::CQRINpPropertyPage)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_GPIO_FUNC0, IDC_GPIO_FUNC0 + 15, OnCbnSelchangeFunc)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_GPIO_DIR0, IDC_GPIO_DIR0 + 15, OnCbnSelchangeDir)
ON_CONTROL_RANGE(BN_CLICKED, IDC_GPIO_INT0, IDC_GPIO_INT0 + 15, OnBnClickedInterrupt)
END_MESSAGE_MAP()

CPageGPIOPort::CPageGPIOPort(int portIndex) : GUI::CQRINpPropertyPage(IDD_GPIO_PORT), m_portIndex(portIndex) {
  if (s_pinControlIds.empty()) {
    for (int p = 0; p < kPinCount; ++p)
      s_pinControlIds.push_back({IDC_GPIO_LABEL0 + p, IDC_GPIO_FUNC0 + p, IDC_GPIO_DIR0 + p,
                                 IDC_GPIO_PULL0 + p, IDC_GPIO_OUTPUT0 + p, IDC_GPIO_INT0 + p,
                                 IDC_GPIO_IEN0 + p, IDC_GPIO_DRIVE0 + p});
  }
}

CPageGPIOPort::~CPageGPIOPort() = default;

ORMEL::COrmelPort* CPageGPIOPort::GetPortElement() const {
  const CGPIOSettings* gpio = GetPluginGpioSettings();
  return gpio ? gpio->GetPort(m_portIndex) : nullptr;
}

// Two numberings meet here: the pin is looked up by its symbol, CFG_P_0 to CFG_P_15, while its
// function list is named by the pin's position in the file. They agree as long as the file lists
// its pins in order from CFG_P_0.
const ORMEL::CQRINOrmelComboBox* CPageGPIOPort::GetFunctionChoices(int pin) const {
  const ORMEL::COrmelPort* port = GetPortElement();
  const ORMEL::COrmelPin* element = port ? port->GetPin(pin) : nullptr;
  return element ? element->GetFunctionCombo() : nullptr;
}

// Fixes the column order: direction, pull, output, input enable, drive. LoadFromConfigs and
// SaveToConfigs list the record's bytes in the same order (pdr, pcr, podr, ien, cds), so a change
// here must be made in both, or values land in the wrong register. Without settings the choices
// are null, and the columns are then neither filled nor saved.
void CPageGPIOPort::GetRegisterColumns(int pin, CComboBox* combos[5],
                                       const ORMEL::CQRINOrmelComboBox* choices[5]) {
  CGPIOPinRow& row = m_rows[pin];
  combos[0] = &row.direction;
  combos[1] = &row.pull;
  combos[2] = &row.output;
  combos[3] = &row.inputEnable;
  combos[4] = &row.drive;
  const CGPIOSettings* gpio = GetPluginGpioSettings();
  choices[0] = gpio ? FindChoice(gpio->GetPdr(), "CFG_PDR", "IDC_CB_DIR") : nullptr;
  choices[1] = gpio ? FindChoice(gpio->GetPcr(), "CFG_PCR", "IDC_CB_PCR") : nullptr;
  choices[2] = gpio ? FindChoice(gpio->GetPodr(), "CFG_PODR", "IDC_CB_OUTPUT") : nullptr;
  choices[3] = gpio ? FindChoice(gpio->GetIen(), "CFG_IEN", "IDC_CB_IEN") : nullptr;
  choices[4] = gpio ? FindChoice(gpio->GetCdsCtl(), "CFG_CDS_CTL", "IDC_CB_CDS_CTL") : nullptr;
}

BOOL CPageGPIOPort::OnInitDialog() {
  GUI::CQRINpPropertyPage::OnInitDialog();
  // The controls must be attached before the lists are filled, and attached only once. While
  // m_subclassed is still false the change handlers ignore notifications, so filling cannot start
  // UpdatePinEnables on half-built rows.
  if (!m_subclassed) SubclassPinControls();
  InitControls();
  m_subclassed = TRUE;
  LoadFromConfigs();
  return TRUE;
}

void CPageGPIOPort::SubclassPinControls() {
  for (int p = 0; p < kPinCount; ++p) {
    const PinControlIds& ids = s_pinControlIds[static_cast<size_t>(p)];
    CGPIOPinRow& row = m_rows[p];
    CWnd* controls[] = {&row.label,  &row.function,  &row.direction,   &row.pull,
                        &row.output, &row.interrupt, &row.inputEnable, &row.drive};
    const int idList[] = {ids.label,  ids.function,  ids.direction,   ids.pull,
                          ids.output, ids.interrupt, ids.inputEnable, ids.drive};
    for (size_t k = 0; k < 8; ++k) controls[k]->SubclassDlgItem(static_cast<UINT>(idList[k]), this);
  }
}

void CPageGPIOPort::InitControls() {
  for (int p = 0; p < kPinCount; ++p) {
    CGPIOPinRow& row = m_rows[p];
    CString label;
    // A port with an odd index carries on the numbering of the one before it: pin 0 is labelled 1
    // on port 2 and 17 on port 3.
    label.Format("%d", m_portIndex % 2 == 0 ? p + 1 : p + 17);
    row.label.SetWindowText(label);
    if (const auto* functions = GetFunctionChoices(p)) {
      row.function.EnableWindow(TRUE);
      m_functionLists[p].Fill(row.function, *functions, true);
    }
    CComboBox* combos[5];
    const ORMEL::CQRINOrmelComboBox* choices[5];
    GetRegisterColumns(p, combos, choices);
    for (int k = 0; k < 5; ++k)
      if (choices[k]) m_registerLists[p][k].Fill(*combos[k], *choices[k], true);
  }
}

void CPageGPIOPort::LoadFromConfigs() {
  if (!m_initialised) return;
  CGPIOPortSet* ports = GetPluginGpioPorts();
  const CGPIOPort* record = ports ? ports->GetPort(m_portIndex) : nullptr;
  if (!record) return;
  for (int p = 0; p < kPinCount; ++p) {
    CGPIOPinRow& row = m_rows[p];
    if (const auto* functions = GetFunctionChoices(p)) {
      m_functionLists[p].Refresh(row.function, *functions, true);
      const auto item = functions->FindItemByText(ports->GetPinText(m_portIndex, p));
      // By position: a prefix search on the text could find an earlier entry.
      row.function.SetCurSel(
          item != functions->items.end() ? static_cast<int>(item - functions->items.begin()) : 0);
    }
    CComboBox* combos[5];
    const ORMEL::CQRINOrmelComboBox* choices[5];
    GetRegisterColumns(p, combos, choices);
    const uint8_t values[5] = {record->pdr[p], record->pcr[p], record->podr[p], record->ien[p],
                               record->cds[p]};
    for (int k = 0; k < 5; ++k) {
      if (choices[k]) m_registerLists[p][k].Refresh(*combos[k], *choices[k], true);
      SelectChoice(*combos[k], choices[k], values[k]);
    }
  }
  // Setting a selection from code sends no CBN_SELCHANGE, so the enabled states have to be updated
  // explicitly.
  UpdateControlStates();
}

// Tells a missing selection from an entry with empty text, which GetFunctionText cannot, as it
// returns an empty string for both. SaveToConfigs relies on this to keep a stored descriptor.
bool CPageGPIOPort::HasFunctionSelection(int pin) const {
  return GetFunctionChoices(pin) && m_functionLists[pin].DataAt(m_rows[pin].function.GetCurSel());
}

CString CPageGPIOPort::GetFunctionText(int pin) const {
  const char* data =
      GetFunctionChoices(pin) ? m_functionLists[pin].DataAt(m_rows[pin].function.GetCurSel()) : nullptr;
  return data ? CString(data) : CString();
}

void CPageGPIOPort::SaveToConfigs() {
  if (!m_initialised) return;
  CGPIOPortSet* ports = GetPluginGpioPorts();
  CGPIOPort* record = ports ? ports->GetPort(m_portIndex) : nullptr;
  if (!record) return;
  for (int p = 0; p < kPinCount; ++p) {
    // A pin without a function list, or without a selection, keeps its
    // descriptor; a column without a description keeps its byte.
    if (HasFunctionSelection(p)) record->pins[p] = GetFunctionText(p);
    CComboBox* combos[5];
    const ORMEL::CQRINOrmelComboBox* choices[5];
    GetRegisterColumns(p, combos, choices);
    uint8_t* bytes[5] = {&record->pdr[p], &record->pcr[p], &record->podr[p], &record->ien[p],
                         &record->cds[p]};
    for (int k = 0; k < 5; ++k) TakeSelectedByte(*combos[k], choices[k], *bytes[k]);
  }
}

// Works from what the row shows, not from the record, so the states follow a change before it is
// saved.
void CPageGPIOPort::UpdatePinEnables(int pin) {
  if (!m_initialised) return;
  const ORMEL::COrmelPort* port = GetPortElement();
  const ORMEL::COrmelPin* element = port ? port->GetPin(pin) : nullptr;
  const auto* functions = element ? element->GetFunctionCombo() : nullptr;
  if (!functions) return;
  CGPIOPinRow& row = m_rows[pin];
  // A function list disabled in the settings locks the whole row, the interrupt button included.
  if (!functions->enable) {
    for (CWnd* control : std::initializer_list<CWnd*>{&row.function, &row.direction, &row.pull, &row.output,
                                                      &row.interrupt, &row.inputEnable, &row.drive})
      control->EnableWindow(FALSE);
    return;
  }
  const bool none = DescriptorIsNone(GetFunctionText(pin));
  const int direction = static_cast<int>(row.direction.GetItemData(row.direction.GetCurSel()));
  row.function.EnableWindow(TRUE);
  row.direction.EnableWindow(!none);
  row.inputEnable.EnableWindow(!none);
  row.drive.EnableWindow(!none);
  // Pull also depends on the pin itself: supsel 0x11 contains the 0x10 bit and enables the list,
  // while the default 0x01 does not.
  row.pull.EnableWindow(!none && (element->supsel & ORMEL::COrmelPin::kPullSelectable) != 0);
  // The output value can be edited only while the selected direction entry has item data 2.
  row.output.EnableWindow(!none && direction == 2);
  row.interrupt.EnableWindow(!none);
}

void CPageGPIOPort::UpdateControlStates() {
  if (!m_initialised) return;
  for (int p = 0; p < kPinCount; ++p) UpdatePinEnables(p);
}

BOOL CPageGPIOPort::OnSetActive() {
  // Reloading at each activation shows what changed in the records while another page was in
  // front.
  LoadFromConfigs();
  return GUI::CQRINpPropertyPage::OnSetActive();
}

BOOL CPageGPIOPort::OnKillActive() {
  // Saved before the base class answers, so the record is updated even if the page change is then
  // refused.
  SaveToConfigs();
  return CPropertyPage::OnKillActive();
}

// The message map limits id to sixteen consecutive controls, so the difference is the pin, 0 to
// 15.
void CPageGPIOPort::OnCbnSelchangeFunc(UINT id) {
  if (m_subclassed) UpdatePinEnables(static_cast<int>(id) - IDC_GPIO_FUNC0);
}

void CPageGPIOPort::OnCbnSelchangeDir(UINT id) {
  if (m_subclassed) UpdatePinEnables(static_cast<int>(id) - IDC_GPIO_DIR0);
}

void CPageGPIOPort::OnBnClickedInterrupt(UINT id) {
  const int pin = static_cast<int>(id) - IDC_GPIO_INT0;
  CGPIOPortSet* ports = GetPluginGpioPorts();
  CGPIOPort* record = ports ? ports->GetPort(m_portIndex) : nullptr;
  if (!record || pin < 0 || pin >= kPinCount) return;
  CQRINpStaticModuleResource resource;
  CIntEdit dialog(this);
  // The dialog edits copies, so cancelling changes nothing. On OK the four bytes go straight into
  // the record, since SaveToConfigs does not handle them.
  dialog.imask = record->imask[pin];
  dialog.intev = record->intev[pin];
  dialog.intse = record->intse[pin];
  dialog.intbe = record->intbe[pin];
  if (dialog.DoModal() != IDOK) return;
  record->imask[pin] = dialog.imask;
  record->intev[pin] = dialog.intev;
  record->intse[pin] = dialog.intse;
  record->intbe[pin] = dialog.intbe;
}

}  // namespace tz2100
