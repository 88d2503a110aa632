#include "ptimer_view.h"

#include <cinttypes>

#include "a9_configs.h"
#include "a9_document.h"
#include "a9_settings.h"
#include "number_reading.h"
#include "page_controls.h"
#include "ptimer_page_ids.h"

using namespace chip_pages;

namespace {

const char kUseName[] = "IDC_CHK_PTIMER_USE";
const char kLevelName[] = "IDC_ED_PTIMER_IMASK";
const char kClockName[] = "IDC_ED_PTIMER_CLK";

}  // namespace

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

void CA9PTimerView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  InitControls();
  m_initialised = true;
  LoadFromConfigs();
}

void CA9PTimerView::InitControls() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  if (const auto* use = FindCheckBox(map, kUseName)) use->ApplyToControl(&m_use);
  if (const auto* level = FindSpinBox(map, kLevelName)) {
    m_updating = true;
    level->ApplyToControl(&m_levelSpin, &m_level);
    m_updating = false;
  }
  if (const auto* clock = FindSpinBox(map, kClockName)) clock->ApplyToControl(&m_clockSpin, &m_clock);
}

void CA9PTimerView::LoadFromConfigs() {
  if (const CPTimer* record = GetRecord()) {
    m_use.SetCheck(record->enable ? BST_CHECKED : BST_UNCHECKED);
    CString text;
    text.Format("%d", record->level);
    m_updating = true;
    m_level.SetWindowText(text);
    m_updating = false;
    text.Format("%" PRIu64, record->clock);
    m_clock.SetWindowText(text);
    CA9Document::NotifyTimerIsr(GetA9Document(), record->level, record->enable);
  }
  UpdateControlStates();
}

void CA9PTimerView::SaveToConfigs() {
  CPTimer* record = GetRecord();
  if (!record) return;
  // The check box is never shown: its state is the loaded one.
  record->enable = m_use.GetCheck() == BST_CHECKED;
  record->level = static_cast<int32_t>(GetUnsignedValue(m_level));
  record->clock = ToUInt64(GetTrimmedText(m_clock));
}

void CA9PTimerView::UpdateControlStates() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  bool active = false;
  if (const auto* use = FindCheckBox(map, kUseName)) {
    m_use.EnableWindow(use->enable);
    active = use->enable && m_use.GetCheck() == BST_CHECKED;
  }
  if (!active) {
    EnablePair(m_level, m_levelSpin, false);
    EnablePair(m_clock, m_clockSpin, false);
    return;
  }
  if (const auto* level = FindSpinBox(map, kLevelName)) EnablePair(m_level, m_levelSpin, level->enable);
  if (const auto* clock = FindSpinBox(map, kClockName)) EnablePair(m_clock, m_clockSpin, clock->enable);
}

void CA9PTimerView::OnEnKillfocusEdPtimerImask() {
  if (const auto* level = FindSpinBox(GetControlMap(), kLevelName)) level->ValidateEdit(&m_level);
}

void CA9PTimerView::OnBnClickedChkPtimerUse() {
  if (!m_initialised) return;
  SaveToConfigs();
  if (const CPTimer* record = GetRecord())
    CA9Document::NotifyTimerIsr(GetA9Document(), record->level, record->enable);
  UpdateControlStates();
}

void CA9PTimerView::OnEnChangeEdPtimerImask() {
  CPTimer* record = GetRecord();
  if (!m_initialised || !record) return;
  const uint32_t value = GetUnsignedValue(m_level);
  const auto* level = FindSpinBox(GetControlMap(), kLevelName);
  if (!level || !IsInSpinRange(*level, value) || m_updating) return;
  record->level = static_cast<int32_t>(value);
  CA9Document::UpdateTimerIsr(GetA9Document(), record->level);
}
