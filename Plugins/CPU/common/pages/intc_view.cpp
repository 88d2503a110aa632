/*
 * Shows and edits the interrupt controller's use flag and priority bit count, with the resulting
 * mask beside them. Control descriptions from the settings give the ranges and enabled states,
 * while the values live in the configuration's record. Opening the page applies the descriptions
 * first and then loads the record; later edits go straight back into it. Two flags, m_initialised
 * and m_updating, keep the page's own changes to the controls from being taken for user input.
 */
#include "intc_view.h"

#include "chip_operations.h"
#include "page_controls.h"
#include "page_ids.h"
#include "priority_bits.h"

using namespace chip_pages;

namespace {

const char kUseName[] = "IDC_CHK_INTC_USE";
const char kBitsName[] = "IDC_ED_BITS";

}  // namespace

IMPLEMENT_DYNCREATE(CA9IntcView, GUI::CQRINpFormView)

BEGIN_MESSAGE_MAP(CA9IntcView, GUI::CQRINpFormView)
ON_EN_KILLFOCUS(IDC_INTC_BITS, OnEnKillfocusEdBits)
ON_BN_CLICKED(IDC_INTC_USE, OnBnClickedChkIntcUse)
ON_EN_CHANGE(IDC_INTC_BITS, OnEnChangeEdBits)
END_MESSAGE_MAP()

CA9IntcView::CA9IntcView() : GUI::CQRINpFormView(IDD_INTC_PAGE) {}

CString CA9IntcView::FormatPriorityMask(int bits) {
  CString text;
  // For 4 bits the mask is 240, shown as 0xF0.
  text.Format("0x%X", static_cast<unsigned>(PriorityMask(bits)));
  return text;
}

ORMEL::CQRINOrmelUIContainer* CA9IntcView::GetControlMap() const {
  // The document is asked for the chip interface at run time; a document that lacks it, or a null
  // one, leaves the page without a map.
  ORMEL::CQRINOrmelVrlINTC* category = IntcCategoryOf(dynamic_cast<const IChipDocument*>(m_document));
  return category ? &category->GetControlMap() : nullptr;
}

CIntc* CA9IntcView::GetRecord() const {
  const auto* chip = dynamic_cast<const IChipDocument*>(m_document);
  return chip ? chip->GetIntcRecord() : nullptr;
}

void CA9IntcView::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpFormView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INTC_USE, m_use);
  DDX_Control(pDX, IDC_INTC_BITS, m_bits);
  DDX_Control(pDX, IDC_INTC_BITS_SPIN, m_bitsSpin);
  DDX_Control(pDX, IDC_INTC_MASK, m_mask);
}

void CA9IntcView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  InitControls();
  // Set only after the controls are prepared, so notifications raised during the setup are ignored
  // by the handlers.
  m_initialised = true;
  LoadFromConfigs();
}

void CA9IntcView::InitControls() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  if (const auto* use = FindCheckBox(map, kUseName)) use->ApplyToControl(&m_use);
  if (const auto* bits = FindSpinBox(map, kBitsName)) {
    m_updating = true;
    bits->ApplyToControl(&m_bitsSpin, &m_bits);
    m_updating = false;
  }
}

void CA9IntcView::LoadFromConfigs() {
  const CIntc* record = GetRecord();
  if (record) {
    m_use.SetCheck(record->enable ? BST_CHECKED : BST_UNCHECKED);
    CString text;
    text.Format("%d", record->bits);
    // Setting the text raises a change notification, and m_initialised is already true here;
    // without this flag the handler would write the value back to the record.
    m_updating = true;
    m_bits.SetWindowText(text);
    m_updating = false;
    m_mask.SetWindowText(FormatPriorityMask(record->bits));
  }
  UpdateControlStates();
}

void CA9IntcView::SaveToConfigs() {
  CIntc* record = GetRecord();
  if (!record) return;
  record->enable = m_use.GetCheck() == BST_CHECKED;
  // A count beyond the description's range is kept out of the record, as
  // while typing: the checks and the generation rely on it.
  const uint32_t value = GetUnsignedValue(m_bits);
  const auto* bits = FindSpinBox(GetControlMap(), kBitsName);
  // Without a description there is no range to test, and the value is taken as it stands.
  if (!bits || IsInSpinRange(*bits, value)) record->bits = static_cast<int>(value);
}

void CA9IntcView::UpdateControlStates() {
  const ORMEL::CQRINOrmelUIContainer* map = GetControlMap();
  bool used = false;
  if (const auto* use = FindCheckBox(map, kUseName)) {
    m_use.EnableWindow(use->enable);
    // A checked box counts only if its description enables it; otherwise the bit count is disabled
    // as well.
    used = use->enable && m_use.GetCheck() == BST_CHECKED;
  }
  if (!used) {
    EnablePair(m_bits, m_bitsSpin, false);
  } else if (const auto* bits = FindSpinBox(map, kBitsName)) {
    EnablePair(m_bits, m_bitsSpin, bits->enable);
  }
}

void CA9IntcView::OnEnKillfocusEdBits() {
  if (const auto* bits = FindSpinBox(GetControlMap(), kBitsName)) bits->ValidateEdit(&m_bits);
}

void CA9IntcView::OnBnClickedChkIntcUse() {
  if (!m_initialised) return;
  // The record is updated before the states are refreshed, and this also stores the bit count
  // currently typed.
  SaveToConfigs();
  UpdateControlStates();
}

void CA9IntcView::OnEnChangeEdBits() {
  if (!m_initialised) return;
  const uint32_t value = GetUnsignedValue(m_bits);
  const auto* bits = FindSpinBox(GetControlMap(), kBitsName);
  CIntc* record = GetRecord();
  // Half-typed or out-of-range numbers leave both the record and the mask at the last valid count.
  if (!bits || !record || !IsInSpinRange(*bits, value) || m_updating) return;
  record->bits = static_cast<int>(value);
  m_mask.SetWindowText(FormatPriorityMask(record->bits));
}
