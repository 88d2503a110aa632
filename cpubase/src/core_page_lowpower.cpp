/*
 * Shows the sleep flag of one core as a check box. The value comes from the configuration's core
 * record, while the look and enable state come from the check box description in the settings. The
 * two are looked up separately, so the flag still loads and saves when the settings hold no
 * description. Activating the page loads the flag and leaving it saves it.
 */
#include "cpubase/core_page_lowpower.h"

#include "core_page_access.h"
#include "cpubase/core_page_ids.h"
#include "cpubase/cortex_ar_settings.h"
#include "model/ormel/check_box.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/mpcore.h"

CCortexARLowpower::CCortexARLowpower(int coreIndex)
    : GUI::CQRINpPropertyPage(IDD_CORE_LOWPOWER), m_coreIndex(coreIndex) {}

CCortexARLowpower::~CCortexARLowpower() = default;

void CCortexARLowpower::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CHK_SLEEP, m_sleep);
}

BOOL CCortexARLowpower::OnInitDialog() {
  GUI::CQRINpPropertyPage::OnInitDialog();
  InitControls();
  LoadFromConfigs();
  return TRUE;
}

BOOL CCortexARLowpower::OnSetActive() {
  LoadFromConfigs();
  return GUI::CQRINpPropertyPage::OnSetActive();
}

BOOL CCortexARLowpower::OnKillActive() {
  SaveToConfigs();
  return CPropertyPage::OnKillActive();
}

const ORMEL::CQRINOrmelCheckBox* CCortexARLowpower::FindSleepDescription() const {
  const CCortexARSettings* settings = core_page::GetSettings();
  ORMEL::CQRINOrmelMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
  ORMEL::CQRINOrmelCortexA* core = mpcore ? mpcore->GetCore(m_coreIndex) : nullptr;
  // The key is the text "IDC_CHK_SLEEP", not the numeric control id, so it has to match the name
  // used in the control map. An element of another kind ends as null through AsCheckBox.
  ORMEL::CQRINOrmelElement* element = core ? core->GetControlMap().Find("IDC_CHK_SLEEP") : nullptr;
  return element ? element->AsCheckBox() : nullptr;
}

void CCortexARLowpower::InitControls() {
  if (const ORMEL::CQRINOrmelCheckBox* description = FindSleepDescription())
    description->ApplyToControl(&m_sleep);
}

void CCortexARLowpower::SaveToConfigs() {
  if (!m_initialised) return;
  // Only BST_CHECKED counts as true; an indeterminate box would store false.
  if (CPU::Vorel::CQRINCpuCortexA* core = core_page::GetCore(m_coreIndex))
    core->sleep = m_sleep.GetCheck() == BST_CHECKED;
}

void CCortexARLowpower::LoadFromConfigs() {
  if (!m_initialised) return;
  // Without a core record the box keeps its last state, but the enable state is still refreshed.
  if (const CPU::Vorel::CQRINCpuCortexA* core = core_page::GetCore(m_coreIndex))
    m_sleep.SetCheck(core->sleep ? BST_CHECKED : BST_UNCHECKED);
  UpdateControlStates();
}

void CCortexARLowpower::UpdateControlStates() {
  if (!m_initialised) return;
  if (const ORMEL::CQRINOrmelCheckBox* description = FindSleepDescription())
    m_sleep.EnableWindow(description->enable);
}
