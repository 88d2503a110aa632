#include "uart_view.h"

#include <cinttypes>

#include "chip_operations.h"
#include "framework/module_resource.h"
#include "framework/number_text.h"
#include "page_controls.h"
#include "page_ids.h"
#include "resources/chip_string_ids.h"

using namespace chip_pages;

namespace {

// These names are text keys into the channel's control map and are separate from the numeric IDC_
// identifiers of the dialog, so they must match the names of the descriptions exactly.
const char kUseName[] = "IDC_CHK_UART_USE";
const char kLevelName[] = "IDC_ED_UART_IMASK";
const char kTxBufferName[] = "IDC_ED_BUFSZ_TX";
const char kRxBufferName[] = "IDC_ED_BUFSZ_RX";
const char kXoffName[] = "IDC_ED_XOFF_LVL";
const char kXonName[] = "IDC_ED_XON_LVL";
const char kClockName[] = "IDC_ED_CLK";
const char kRxTriggerName[] = "IDC_CB_RTRG";
const char kTxTriggerName[] = "IDC_CB_TTRG";
const char kFifoName[] = "IDC_CHK_FIFO";

// The number is shown unsigned, so a record field of -1 passed through the callers' casts appears
// as 4294967295.
void SetUnsignedText(CWnd& edit, uint32_t value) {
  CString text;
  text.Format("%lu", static_cast<unsigned long>(value));
  edit.SetWindowText(text);
}

}  // namespace

IMPLEMENT_DYNCREATE(CUartView, GUI::CQRINpFormView)

BEGIN_MESSAGE_MAP(CUartView, GUI::CQRINpFormView)
ON_BN_CLICKED(IDC_UART_USE, OnBnClickedChkUartUse)
ON_EN_KILLFOCUS(IDC_UART_LEVEL, OnEnKillfocusEdUartImask)
ON_EN_KILLFOCUS(IDC_UART_TXBUF, OnEnKillfocusNumber)
ON_EN_KILLFOCUS(IDC_UART_RXBUF, OnEnKillfocusNumber)
ON_EN_KILLFOCUS(IDC_UART_XOFF, OnEnKillfocusNumber)
ON_EN_KILLFOCUS(IDC_UART_XON, OnEnKillfocusNumber)
ON_EN_CHANGE(IDC_UART_LEVEL, OnEnChangeEdUartImask)
ON_BN_CLICKED(IDC_UART_FIFO, OnBnClickedChkFifo)
END_MESSAGE_MAP()

CUartView::CUartView() : GUI::CQRINpFormView(IDD_UART_PAGE) {}

// The channel must be known before OnInitialUpdate, because the caption, the control map and the
// record are all chosen by it. A null context still goes to the base class but leaves the channel
// as it was.
void CUartView::SetContext(const QRINpFormContext* context) {
  GUI::CQRINpFormView::SetContext(context);
  if (context) m_channel = context->index;
}

const IChipDocument* CUartView::GetChip() const { return dynamic_cast<const IChipDocument*>(m_document); }

ORMEL::CQRINOrmelUIContainer* CUartView::GetControlMap() const {
  return UartControlMapOf(GetChip(), m_channel);
}

CUart* CUartView::GetRecord() const { return UartRecordOf(GetChip(), m_channel); }

unsigned CUartView::GetLevelValue() const { return GetUnsignedValue(m_level); }

void CUartView::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpFormView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_UART_USE, m_use);
  DDX_Control(pDX, IDC_UART_ID, m_id);
  DDX_Control(pDX, IDC_UART_LEVEL, m_level);
  DDX_Control(pDX, IDC_UART_LEVEL_SPIN, m_levelSpin);
  DDX_Control(pDX, IDC_UART_TXBUF, m_txBuffer);
  DDX_Control(pDX, IDC_UART_TXBUF_SPIN, m_txBufferSpin);
  DDX_Control(pDX, IDC_UART_RXBUF, m_rxBuffer);
  DDX_Control(pDX, IDC_UART_RXBUF_SPIN, m_rxBufferSpin);
  DDX_Control(pDX, IDC_UART_XOFF, m_xoff);
  DDX_Control(pDX, IDC_UART_XOFF_SPIN, m_xoffSpin);
  DDX_Control(pDX, IDC_UART_XON, m_xon);
  DDX_Control(pDX, IDC_UART_XON_SPIN, m_xonSpin);
  DDX_Control(pDX, IDC_UART_GROUP, m_group);
  DDX_Control(pDX, IDC_UART_RXTRG, m_rxTrigger);
  DDX_Control(pDX, IDC_UART_TXTRG, m_txTrigger);
  DDX_Control(pDX, IDC_UART_FIFO, m_fifo);
}

void CUartView::OnInitialUpdate() {
  // This call runs DoDataExchange through UpdateData, which binds the control members to their
  // windows. Everything below writes to those members and so has to come after it.
  CFormView::OnInitialUpdate();
  if (!m_initialised) PrepareControls();
  InitControls();
  // Set only after InitControls, so a change notice raised by the first set-up is ignored.
  // LoadFromConfigs runs with the flag on and relies on m_updating instead.
  m_initialised = true;
  LoadFromConfigs();
}

void CUartView::PrepareControls() {
  m_id.SetAllowedChars(kIdCharacters);
  CString caption;
  {
    CQRINpStaticModuleResource resource;
    caption.LoadString(IDS_UART_CAPTION);
  }
  // The channel number follows the loaded text directly: a text of "CH" and channel 2 would give
  // "CH2".
  caption.AppendFormat("%d", m_channel);
  m_group.SetWindowText(caption);
}

void CUartView::InitControls() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  if (const auto* use = FindCheckBox(map, kUseName)) use->ApplyToControl(&m_use);
  if (const auto* channel = UartChannelOf(GetChip(), m_channel)) m_id.SetWindowText(channel->GetUartId());
  if (const auto* level = FindSpinBox(map, kLevelName)) {
    m_updating = true;
    level->ApplyToControl(&m_levelSpin, &m_level);
    m_updating = false;
  }
  // The buffer and flow-control edits.
  const struct {
    const char* name;
    CSpinButtonCtrl& upDown;
    CEdit& edit;
  } numbers[] = {{kTxBufferName, m_txBufferSpin, m_txBuffer},
                 {kRxBufferName, m_rxBufferSpin, m_rxBuffer},
                 {kXoffName, m_xoffSpin, m_xoff},
                 {kXonName, m_xonSpin, m_xon}};
  for (const auto& number : numbers)
    if (const auto* spin = FindSpinBox(map, number.name)) spin->ApplyToControl(&number.upDown, &number.edit);
  if (const auto* trigger = FindComboBox(map, kRxTriggerName)) trigger->ApplyToControl(&m_rxTrigger, true);
  if (const auto* trigger = FindComboBox(map, kTxTriggerName)) trigger->ApplyToControl(&m_txTrigger, true);
  if (const auto* fifo = FindCheckBox(map, kFifoName)) fifo->ApplyToControl(&m_fifo);
}

void CUartView::LoadFromConfigs() {
  if (const CUart* record = GetRecord()) {
    const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
    m_use.SetCheck(record->enable ? BST_CHECKED : BST_UNCHECKED);
    m_id.SetWindowText(record->id);
    CString text;
    text.Format("%d", record->level);
    m_updating = true;
    m_level.SetWindowText(text);
    m_updating = false;
    SetUnsignedText(m_txBuffer, static_cast<uint32_t>(record->txBuffer));
    SetUnsignedText(m_rxBuffer, static_cast<uint32_t>(record->rxBuffer));
    SetUnsignedText(m_xoff, static_cast<uint32_t>(record->xoff));
    SetUnsignedText(m_xon, static_cast<uint32_t>(record->xon));
    if (const auto* trigger = FindComboBox(map, kRxTriggerName))
      SelectItemByData(m_rxTrigger, *trigger, record->rxTrigger);
    if (const auto* trigger = FindComboBox(map, kTxTriggerName))
      SelectItemByData(m_txTrigger, *trigger, record->txTrigger);
    m_fifo.SetCheck(record->fifo ? BST_CHECKED : BST_UNCHECKED);
    NotifyUartObjects(GetChip(), m_channel, record->level, record->enable);
  }
  UpdateControlStates();
}

void CUartView::SaveToConfigs() {
  CUart* record = GetRecord();
  if (!record) return;
  record->enable = m_use.GetCheck() == BST_CHECKED;
  record->id = GetTrimmedText(m_id);
  record->level = static_cast<int>(GetLevelValue());
  record->txBuffer = static_cast<int>(GetUnsignedValue(m_txBuffer));
  record->rxBuffer = static_cast<int>(GetUnsignedValue(m_rxBuffer));
  record->xoff = static_cast<int>(GetUnsignedValue(m_xoff));
  record->xon = static_cast<int>(GetUnsignedValue(m_xon));
  TakeSelectedData(m_rxTrigger, record->rxTrigger);
  TakeSelectedData(m_txTrigger, record->txTrigger);
  record->fifo = m_fifo.GetCheck() == BST_CHECKED;
}

bool CUartView::IsUsedOnPage(const ORMEL::CQRINOrmelUIContainer* map) const {
  const auto* use = FindCheckBox(map, kUseName);
  return use && use->enable && m_use.GetCheck() == BST_CHECKED;
}

void CUartView::UpdateControlStates() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  if (const auto* use = FindCheckBox(map, kUseName)) m_use.EnableWindow(use->enable);
  const bool used = IsUsedOnPage(map);
  // The level's pair and the buffer and flow-control edits' pairs.
  const struct {
    const char* name;
    CEdit& edit;
    CSpinButtonCtrl& upDown;
  } pairs[] = {{kLevelName, m_level, m_levelSpin},
               {kTxBufferName, m_txBuffer, m_txBufferSpin},
               {kRxBufferName, m_rxBuffer, m_rxBufferSpin},
               {kXoffName, m_xoff, m_xoffSpin},
               {kXonName, m_xon, m_xonSpin}};
  if (!used) {
    for (const auto& pair : pairs) EnablePair(pair.edit, pair.upDown, false);
    m_fifo.EnableWindow(FALSE);
    m_rxTrigger.EnableWindow(FALSE);
    m_txTrigger.EnableWindow(FALSE);
    m_id.EnableWindow(FALSE);
    return;
  }
  for (const auto& pair : pairs)
    if (const auto* spin = FindSpinBox(map, pair.name)) EnablePair(pair.edit, pair.upDown, spin->enable);
  bool fifoOn = false;
  if (const auto* fifo = FindCheckBox(map, kFifoName)) {
    m_fifo.EnableWindow(fifo->enable);
    fifoOn = fifo->enable && m_fifo.GetCheck() == BST_CHECKED;
  }
  if (const auto* trigger = FindComboBox(map, kRxTriggerName))
    m_rxTrigger.EnableWindow(trigger->enable && fifoOn);
  if (const auto* trigger = FindComboBox(map, kTxTriggerName))
    m_txTrigger.EnableWindow(trigger->enable && fifoOn);
  m_id.EnableWindow(TRUE);
}

void CUartView::OnBnClickedChkUartUse() {
  if (!m_initialised) return;
  // The flag itself reaches the record with the next write-back.
  if (GetRecord())
    NotifyUartObjects(GetChip(), m_channel, static_cast<int>(GetLevelValue()),
                      m_use.GetCheck() == BST_CHECKED);
  UpdateControlStates();
}

void CUartView::OnEnKillfocusEdUartImask() {
  if (!m_initialised) return;
  // The flag m_updating is not set here, so if validation rewrites the text, the change notice
  // passes through OnEnChangeEdUartImask and the corrected level is stored.
  if (const auto* level = FindSpinBox(GetControlMap(), kLevelName)) level->ValidateEdit(&m_level);
}

void CUartView::OnEnChangeEdUartImask() {
  CUart* record = GetRecord();
  if (!m_initialised || !record) return;
  const uint32_t value = GetLevelValue();
  const auto* level = FindSpinBox(GetControlMap(), kLevelName);
  if (!level || !IsInSpinRange(*level, value) || m_updating) return;
  record->level = static_cast<int>(value);
  UpdateUartObjects(GetChip(), m_channel, record->level);
}

// The box only changes which triggers are enabled here; the record takes its state in
// SaveToConfigs.
void CUartView::OnBnClickedChkFifo() { UpdateControlStates(); }

IMPLEMENT_DYNCREATE(CUartClockView, CUartView)

// The clock edit has no handler: it is read only when the page is applied.
BEGIN_MESSAGE_MAP(CUartClockView, CUartView)
END_MESSAGE_MAP()

void CUartClockView::DoDataExchange(CDataExchange* pDX) {
  CUartView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_UART_CLOCK, m_clock);
  DDX_Control(pDX, IDC_UART_CLOCK_SPIN, m_clockSpin);
}

void CUartClockView::InitControls() {
  CUartView::InitControls();
  if (const auto* spin = FindSpinBox(GetControlMap(), kClockName))
    spin->ApplyToControl(&m_clockSpin, &m_clock);
}

void CUartClockView::LoadFromConfigs() {
  if (const CUart* record = GetRecord()) {
    CString text;
    text.Format("%" PRIu64, record->clock);
    m_clock.SetWindowText(text);
  }
  CUartView::LoadFromConfigs();
}

void CUartClockView::SaveToConfigs() {
  CUartView::SaveToConfigs();
  if (CUart* record = GetRecord()) record->clock = EditTextToUInt64(GetTrimmedText(m_clock));
}

void CUartClockView::UpdateControlStates() {
  CUartView::UpdateControlStates();
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  if (!IsUsedOnPage(map))
    EnablePair(m_clock, m_clockSpin, false);
  else if (const auto* spin = FindSpinBox(map, kClockName))
    EnablePair(m_clock, m_clockSpin, spin->enable);
}

CRuntimeClass* UartPageClass(const ChipTraits& chip) {
  return chip.uartHasClock ? RUNTIME_CLASS(CUartClockView) : RUNTIME_CLASS(CUartView);
}
