/*
 * Moves the private timer's values between the page's controls and the CPTimer record in the
 * document's configuration. OnInitialUpdate sets the controls up from the settings' descriptions
 * and then shows the record. After that, a click or a changed level goes into the record first and
 * then to the host as a message about the ISR. The work on the controls themselves is left to
 * chip_pages::TimerControls.
 */
#include "ptimer_view.h"

#include "a9_configs.h"
#include "a9_document.h"
#include "a9_settings.h"
#include "ptimer_page_ids.h"

namespace tz2000 {

namespace {

// These names are the keys into the settings' control map; CA9Settings::GetTimerDefaults reads the
// same three, so a renamed control must change in both places.
const char kUseName[] = "IDC_CHK_PTIMER_USE";
const char kLevelName[] = "IDC_ED_PTIMER_IMASK";
const char kClockName[] = "IDC_ED_PTIMER_CLK";

}  // namespace

// The page list hands this class to AddForm through RUNTIME_CLASS, which relies on this macro
// because the constructor is protected.
IMPLEMENT_DYNCREATE(CA9PTimerView, GUI::CQRINpFormView)

// The clock edit has no handler: it is read only when the page is applied.
BEGIN_MESSAGE_MAP(CA9PTimerView, GUI::CQRINpFormView)
ON_EN_KILLFOCUS(IDC_PTIMER_LEVEL, OnEnKillfocusEdPtimerImask)
ON_BN_CLICKED(IDC_PTIMER_USE, OnBnClickedChkPtimerUse)
ON_EN_CHANGE(IDC_PTIMER_LEVEL, OnEnChangeEdPtimerImask)
END_MESSAGE_MAP()

CA9PTimerView::CA9PTimerView() : GUI::CQRINpFormView(IDD_PTIMER_PAGE) {}

CA9Document* CA9PTimerView::GetA9Document() const { return dynamic_cast<CA9Document*>(m_document); }

ORMEL::CQRINOrmelUIContainer* CA9PTimerView::GetControlMap() const {
  CA9Document* document = GetA9Document();
  CA9Settings* settings = document ? document->GetA9Settings() : nullptr;
  ORMEL::CQRINOrmelVrlPTimer* category = settings ? settings->GetTimerCategory() : nullptr;
  return category ? &category->GetControlMap() : nullptr;
}

// Points into the live configuration and is looked up at each use; the page keeps no copy of the
// record.
CPTimer* CA9PTimerView::GetRecord() const {
  CA9Document* document = GetA9Document();
  CA9Configs* configs = document ? document->GetA9Configs() : nullptr;
  return configs ? &configs->ptimer : nullptr;
}

void CA9PTimerView::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpFormView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PTIMER_USE, m_use);
  DDX_Control(pDX, IDC_PTIMER_LEVEL, m_level);
  DDX_Control(pDX, IDC_PTIMER_LEVEL_SPIN, m_levelSpin);
  DDX_Control(pDX, IDC_PTIMER_CLOCK, m_clock);
  DDX_Control(pDX, IDC_PTIMER_CLOCK_SPIN, m_clockSpin);
}

chip_pages::TimerControls CA9PTimerView::Controls() {
  return {m_use, m_level, m_levelSpin, m_clock, m_clockSpin, kUseName, kLevelName, kClockName};
}

void CA9PTimerView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  InitControls();
  // While this flag is false the click and change handlers return at once, so edits made by
  // InitControls do not reach the record. It is set before the load, where m_updating is passed
  // instead.
  m_initialised = true;
  LoadFromConfigs();
}

void CA9PTimerView::InitControls() { Controls().ApplyDescriptions(GetControlMap(), m_updating); }

void CA9PTimerView::LoadFromConfigs() {
  if (const CPTimer* record = GetRecord()) {
    Controls().ShowValues(record->enable, record->level, record->clock, m_updating);
    // Loading also tells the host: a record that is not in use withdraws the ISR.
    CA9Document::NotifyTimerIsr(GetA9Document(), record->level, record->enable);
  }
  UpdateControlStates();
}

void CA9PTimerView::SaveToConfigs() {
  CPTimer* record = GetRecord();
  if (!record) return;
  // The check box is never shown: its state is the loaded one.
  record->enable = m_use.GetCheck() == BST_CHECKED;
  record->level = static_cast<int32_t>(Controls().TypedLevel());
  record->clock = Controls().TypedClock();
}

void CA9PTimerView::UpdateControlStates() { Controls().UpdateStates(GetControlMap()); }

void CA9PTimerView::OnEnKillfocusEdPtimerImask() { Controls().ValidateLevel(GetControlMap()); }

void CA9PTimerView::OnBnClickedChkPtimerUse() {
  if (!m_initialised) return;
  // The record must be stored first, because the message below takes its level and use flag from
  // it, not from the controls.
  SaveToConfigs();
  if (const CPTimer* record = GetRecord())
    CA9Document::NotifyTimerIsr(GetA9Document(), record->level, record->enable);
  UpdateControlStates();
}

void CA9PTimerView::OnEnChangeEdPtimerImask() {
  CPTimer* record = GetRecord();
  uint32_t value = 0;
  // IsLevelToStore comes last, after the record is known to exist, and supplies the value stored
  // below.
  if (!m_initialised || !record || !Controls().IsLevelToStore(GetControlMap(), m_updating, value)) return;
  record->level = static_cast<int32_t>(value);
  // An update suffices here, since a new level neither declares nor withdraws the ISR.
  CA9Document::UpdateTimerIsr(GetA9Document(), record->level);
}

}  // namespace tz2000
