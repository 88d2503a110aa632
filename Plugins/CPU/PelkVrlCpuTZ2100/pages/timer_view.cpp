#include "timer_view.h"

#include "framework/number_text.h"
#include "page_controls.h"
#include "timer_gpio_page_ids.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace tz2100 {

using namespace chip_pages;

namespace {

// Keys that find the control descriptions in the settings' map; the dialog's own controls go by
// the IDC_TIMER ids instead.
const char kUseName[] = "IDC_CHK_USE";
const char kChannelName[] = "IDC_CB_CH";
const char kLevelName[] = "IDC_ED_IMASK";
const char kClockName[] = "IDC_ED_CLKIN";

}  // namespace

IMPLEMENT_DYNCREATE(CTimerView, GUI::CQRINpFormView)

BEGIN_MESSAGE_MAP(CTimerView, GUI::CQRINpFormView)
ON_EN_KILLFOCUS(IDC_TIMER_LEVEL, OnEnKillfocusEdImask)
ON_EN_KILLFOCUS(IDC_TIMER_CLOCK, OnEnKillfocusEdClkin)
ON_BN_CLICKED(IDC_TIMER_USE, OnBnClickedChkUse)
ON_CBN_SELCHANGE(IDC_TIMER_CHANNEL, OnCbnSelchangeCbCh)
ON_EN_CHANGE(IDC_TIMER_LEVEL, OnEnChangeEdImask)
END_MESSAGE_MAP()

CTimerView::CTimerView() : GUI::CQRINpFormView(IDD_TIMER_PAGE) {}

CTZ2kDocument* CTimerView::GetTZ2kDocument() const { return dynamic_cast<CTZ2kDocument*>(m_document); }

ORMEL::CQRINOrmelUIContainer* CTimerView::GetControlMap() const {
  CTZ2kDocument* document = GetTZ2kDocument();
  CTZ2kSettings* settings = document ? document->GetTZ2kSettings() : nullptr;
  ORMEL::CQRINOrmelVrlTimer* category = settings ? settings->GetTimerCategory() : nullptr;
  return category ? &category->GetControlMap() : nullptr;
}

// Points into the document's configuration, so a write through the result changes the stored
// settings directly.
CTimer* CTimerView::GetRecord() const {
  CTZ2kDocument* document = GetTZ2kDocument();
  CTZ2kConfigs* configs = document ? document->GetTZ2kConfigs() : nullptr;
  return configs ? &configs->timer : nullptr;
}

void CTimerView::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpFormView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TIMER_USE, m_use);
  DDX_Control(pDX, IDC_TIMER_CHANNEL, m_channel);
  DDX_Control(pDX, IDC_TIMER_LEVEL, m_level);
  DDX_Control(pDX, IDC_TIMER_LEVEL_SPIN, m_levelSpin);
  DDX_Control(pDX, IDC_TIMER_CLOCK, m_clock);
  DDX_Control(pDX, IDC_TIMER_CLOCK_SPIN, m_clockSpin);
}

int CTimerView::GetSelectedChannel() const {
  const char* data =
      FindComboBox(GetControlMap(), kChannelName) ? m_channelList.DataAt(m_channel.GetCurSel()) : nullptr;
  return data ? NumberTextToInt32(data) : -1;
}

unsigned CTimerView::GetLevelValue() const { return GetUnsignedValue(m_level); }

void CTimerView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  InitControls();
  m_initialised = true;
  LoadFromConfigs();
}

chip_pages::TimerControls CTimerView::Controls() {
  return {m_use, m_level, m_levelSpin, m_clock, m_clockSpin, kUseName, kLevelName, kClockName};
}

void CTimerView::InitControls() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  Controls().ApplyDescriptions(map, m_updating);
  if (const auto* channels = FindComboBox(map, kChannelName)) m_channelList.Fill(m_channel, *channels, false);
}

void CTimerView::LoadFromConfigs() {
  const CTimer* record = GetRecord();
  if (record) {
    // Setting an edit's text also sends EN_CHANGE and so reaches OnEnChangeEdImask, which passes
    // the same m_updating to IsLevelToStore.
    Controls().ShowValues(record->enable, record->level, record->clock, m_updating);
    if (const auto* channels = FindComboBox(GetControlMap(), kChannelName))
      SelectItemByData(m_channel, *channels, record->channel);
    // Loading passes the record on as well, so the document learns of a newly loaded channel,
    // level and use flag without an edit by the user.
    CTZ2kDocument::NotifyTimerIsr(GetTZ2kDocument(), record->channel, record->level, record->enable);
  }
  UpdateControlStates();
}

void CTimerView::SaveToConfigs() {
  CTimer* record = GetRecord();
  if (!record) return;
  record->enable = m_use.GetCheck() == BST_CHECKED;
  // Unchanged without a description or a selection.
  const char* data =
      FindComboBox(GetControlMap(), kChannelName) ? m_channelList.DataAt(m_channel.GetCurSel()) : nullptr;
  if (data) record->channel = NumberTextToInt32(data);
  record->level = static_cast<int>(GetLevelValue());
  record->clock = Controls().TypedClock();
}

void CTimerView::UpdateControlStates() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  // When UpdateStates returns false, the channel list is disabled whatever its own description
  // says.
  if (!Controls().UpdateStates(map)) {
    m_channel.EnableWindow(FALSE);
    return;
  }
  if (const auto* channels = FindComboBox(map, kChannelName)) m_channel.EnableWindow(channels->enable);
}

void CTimerView::OnEnKillfocusEdImask() { Controls().ValidateLevel(GetControlMap()); }

void CTimerView::OnEnKillfocusEdClkin() {
  // Nothing is written to the record here: the clock gets there only through SaveToConfigs, unlike
  // the level, which is stored as it is typed.
  if (const auto* clock = FindSpinBox(GetControlMap(), kClockName)) clock->ValidateEdit(&m_clock);
}

void CTimerView::OnBnClickedChkUse() {
  if (!m_initialised) return;
  // Must come before the notification, which reads the new use flag from the record.
  SaveToConfigs();
  if (const CTimer* record = GetRecord())
    CTZ2kDocument::NotifyTimerIsr(GetTZ2kDocument(), record->channel, record->level, record->enable);
  UpdateControlStates();
}

void CTimerView::OnCbnSelchangeCbCh() {
  CTimer* record = GetRecord();
  if (!m_initialised || !record) return;
  const int channel = GetSelectedChannel();
  // Choosing the same item again must not remove and add the routine.
  if (channel == record->channel) return;
  // The old channel's routine goes whether or not the timer is used.
  CTZ2kDocument::NotifyTimerIsr(GetTZ2kDocument(), record->channel, record->level, false);
  // The record changes between the two calls because the first needs the old channel and level.
  // Moving a timer in use from channel 0 to 1 sends 0 with false, then 1 with true.
  record->channel = channel;
  record->level = static_cast<int>(GetLevelValue());
  CTZ2kDocument::NotifyTimerIsr(GetTZ2kDocument(), record->channel, record->level, record->enable);
}

void CTimerView::OnEnChangeEdImask() {
  CTimer* record = GetRecord();
  uint32_t value = 0;
  if (!m_initialised || !record || !Controls().IsLevelToStore(GetControlMap(), m_updating, value)) return;
  record->level = static_cast<int>(value);
  CTZ2kDocument::UpdateTimerIsr(GetTZ2kDocument(), record->channel, record->level);
}

}  // namespace tz2100
