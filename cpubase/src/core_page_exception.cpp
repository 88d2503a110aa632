/*
 * Shows one core's exceptions in a three-column list and lets the user change their handler names.
 * Row i always stands for element i of the core's exceptions, and this shared index is the one
 * link between the list and the configuration. Activating the page takes the host's names into the
 * configuration and rebuilds the rows from it; leaving it writes the handler column back and
 * declares the names to the host. A double-click edits a single record through a dialog and then
 * takes the same way out and back in.
 */
#include "cpubase/core_page_exception.h"

#include "core_page_access.h"
#include "cpubase/base_resource_ids.h"
#include "cpubase/core_page_exc_edit.h"
#include "cpubase/core_page_ids.h"
#include "framework/module_resource.h"

namespace {

enum { kNumberColumn = 0, kTypeColumn = 1, kHandlerColumn = 2 };

void AddRow(CListCtrl& list, int row, const Kernel::Vorel::CQRINExc& exception) {
  CString number;
  number.Format("%u", exception.no);
  list.InsertItem(row, number);
  list.SetItemText(row, kTypeColumn, exception.type);
  list.SetItemText(row, kHandlerColumn, exception.hdr);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCortexARException, GUI::CQRINpPropertyPage)
ON_NOTIFY(NM_DBLCLK, IDC_EXC_LIST, OnDblclkList)
END_MESSAGE_MAP()

CCortexARException::CCortexARException(int coreIndex)
    : GUI::CQRINpPropertyPage(IDD_CORE_EXCEPTION), m_coreIndex(coreIndex) {}

CCortexARException::~CCortexARException() = default;

void CCortexARException::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXC_LIST, m_list);
}

BOOL CCortexARException::OnInitDialog() {
  GUI::CQRINpPropertyPage::OnInitDialog();
  // The columns go in before any row, since AddRow fills the type and handler columns by index. If
  // LoadFromConfigs returns early, the rows from InitControls remain on show.
  if (!m_columnsSet) InitListColumns();
  InitControls();
  LoadFromConfigs();
  return TRUE;
}

BOOL CCortexARException::OnSetActive() {
  LoadFromConfigs();
  return GUI::CQRINpPropertyPage::OnSetActive();
}

BOOL CCortexARException::OnKillActive() {
  SaveToConfigs();
  return CPropertyPage::OnKillActive();
}

void CCortexARException::InitListColumns() {
  // Deleting index 0 moves the remaining columns down, so the loop ends when none is left and the
  // call fails.
  while (m_list.DeleteColumn(0)) {
  }
  m_list.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const struct {
    UINT header;
    int width;
  } columns[] = {{kExceptionNumberColumnStringId, 100},
                 {kExceptionTypeColumnStringId, 200},
                 {kExceptionHandlerColumnStringId, 200}};
  // Stays in scope for the whole loop so that each LoadString runs under it.
  CQRINpModuleResource resource;
  for (int i = 0; i < 3; ++i) {
    CString header;
    header.LoadString(columns[i].header);
    m_list.InsertColumn(i, header, LVCFMT_LEFT, columns[i].width);
  }
  m_columnsSet = TRUE;
}

// Fills the list from a freshly reset record, with the handler names blanked, so no configuration
// is needed for the numbers and types to appear.
void CCortexARException::InitControls() {
  m_list.DeleteAllItems();
  CPU::Vorel::CQRINCpuCortexA fresh;
  fresh.Reset();
  int row = 0;
  for (Kernel::Vorel::CQRINExc exception : fresh.exceptions) {
    exception.hdr.Empty();
    AddRow(m_list, row++, exception);
  }
}

void CCortexARException::SaveToConfigs() {
  if (!m_initialised) return;
  CCortexARDocument* document = core_page::GetDocument();
  CPU::Vorel::CQRINCpuCortexA* core = core_page::GetCore(m_coreIndex);
  if (!document || !core) return;
  // Records without a row (the configuration grew since the last load) keep
  // their names rather than take an empty one.
  const size_t rows = static_cast<size_t>(m_list.GetItemCount());
  for (size_t i = 0; i < core->exceptions.size() && i < rows; ++i) {
    CString name = m_list.GetItemText(static_cast<int>(i), kHandlerColumn);
    // A name of blanks only is trimmed to empty, which makes the send below withdraw the exception
    // without declaring it again.
    core->exceptions[i].hdr = name.Trim();
  }
  document->SendExceptionHandlers(m_coreIndex);
}

void CCortexARException::LoadFromConfigs() {
  if (!m_initialised) return;
  // Asks the host before the rows are built; in the other order the list would show the names from
  // before the exchange.
  if (CCortexARDocument* document = core_page::GetDocument()) document->ReadExceptionHandlers(m_coreIndex);
  m_list.DeleteAllItems();
  if (const CPU::Vorel::CQRINCpuCortexA* core = core_page::GetCore(m_coreIndex)) {
    int row = 0;
    for (const Kernel::Vorel::CQRINExc& exception : core->exceptions) AddRow(m_list, row++, exception);
  }
  UpdateControlStates();
}

void CCortexARException::OnDblclkList(NMHDR*, LRESULT* result) {
  EditSelectedHandler();
  *result = 0;
}

void CCortexARException::EditSelectedHandler() {
  POSITION position = m_list.GetFirstSelectedItemPosition();
  if (!position) return;
  const int row = m_list.GetNextSelectedItem(position);
  CPU::Vorel::CQRINCpuCortexA* core = core_page::GetCore(m_coreIndex);
  // The list can hold more rows than the configuration has records, so the row is checked before
  // it serves as an index.
  if (!core || row < 0 || static_cast<size_t>(row) >= core->exceptions.size()) return;

  CCortexARDocument* document = core_page::GetDocument();
  CCortexARExcEdit dialog(document, this);
  dialog.SetRecord(core->exceptions[static_cast<size_t>(row)]);
  INT_PTR answer = IDCANCEL;
  {
    CQRINpStaticModuleResource resource;
    answer = dialog.DoModal();
  }
  if (answer != IDOK) return;
  // The dialog may have run anything; look the core up again.
  core = core_page::GetCore(m_coreIndex);
  if (!core || static_cast<size_t>(row) >= core->exceptions.size()) return;
  core->exceptions[static_cast<size_t>(row)] = dialog.GetRecord();
  document->SendExceptionHandlers(m_coreIndex);
  // Must follow the send: reloading takes the host's names first, and a host still holding the old
  // name would overwrite the edit.
  LoadFromConfigs();
}
