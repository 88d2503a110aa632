/*
 * Turns method calls on control objects into window messages: arguments are packed into a
 * structure on the stack, sent to the control's window, and the answer is converted back. The
 * controls themselves keep the items and texts; the objects hold little more than a handle, apart
 * from the list's cached header object. Selected list items are walked by passing the result of
 * GetFirstSelectedItemPosition to GetNextSelectedItem until the position is null. CTooltipManager
 * creates and deletes tooltip objects through a pointer that the caller keeps.
 */
#include "afx/controls.h"

#include <vector>

#include "platform_internal.h"

// These records name each class's base, which lets IsKindOf follow the chain: a CMFCListCtrl also
// counts as a CListCtrl.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMFCListCtrl, CListCtrl)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

UINT AFX_WM_UPDATETOOLTIPS = RegisterWindowMessageA("AFX_WM_UPDATETOOLTIPS");

void CEdit::GetSel(int& start, int& end) const {
  // The message writes DWORDs through the two pointers, so locals of that type take them before
  // the conversion to int.
  DWORD s = 0;
  DWORD e = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}

void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  // A negative length means there is no such entry; text is then emptied instead of keeping its
  // old content.
  if (length < 0) {
    text.Empty();
    return;
  }
  char* buffer = text.GetBuffer(length + 1);
  GetLBText(index, buffer);
  text.ReleaseBuffer();
}

int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int subItem) {
  LVCOLUMNA c{};
  c.mask = LVCF_TEXT | LVCF_FMT;
  c.fmt = format;
  c.pszText = const_cast<LPSTR>(heading);
  // A negative width or subItem leaves its mask bit off, so the control is not told to use the
  // value.
  if (width >= 0) {
    c.mask |= LVCF_WIDTH;
    c.cx = width;
  }
  if (subItem >= 0) {
    c.mask |= LVCF_SUBITEM;
    c.iSubItem = subItem;
  }
  return static_cast<int>(
      SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c)));
}

int CListCtrl::InsertItem(int item, LPCSTR text) {
  LVITEMA i{};
  i.mask = LVIF_TEXT;
  i.iItem = item;
  i.pszText = const_cast<LPSTR>(text);
  return InsertItem(&i);
}

// The row travels in wParam here, so iItem stays 0 and no mask is set. SetItemData differs: its
// message takes the row from iItem.
BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text) {
  LVITEMA i{};
  i.iSubItem = subItem;
  i.pszText = const_cast<LPSTR>(text);
  return static_cast<BOOL>(
      SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  // The whole text, however long: the buffer grows until the copied text
  // leaves room to spare, as the toolkit's CString form does.
  std::vector<char> buffer(256);
  for (;;) {
    LVITEMA i{};
    i.iSubItem = subItem;
    i.pszText = buffer.data();
    i.cchTextMax = static_cast<int>(buffer.size());
    const LRESULT copied =
        SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i));
    // A full buffer may mean cut text. With 256 bytes, 255 copied characters lead to another try
    // with 512, while 254 prove that the text ended by itself.
    if (copied < static_cast<LRESULT>(buffer.size()) - 1) break;
    buffer.assign(buffer.size() * 2, '\0');
  }
  return CString(buffer.data());
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  LVITEMA i{};
  i.mask = LVIF_PARAM;
  i.iItem = item;
  i.lParam = static_cast<LPARAM>(data);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&i)));
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  // Zeroed first, so the result is 0 if the control fills in nothing.
  LVITEMA i{};
  i.mask = LVIF_PARAM;
  i.iItem = item;
  SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&i));
  return static_cast<DWORD_PTR>(i.lParam);
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  LVITEMA i{};
  i.state = state;
  i.stateMask = mask;
  return static_cast<BOOL>(
      SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

// Returns the list's own m_header, which the caller must not delete. It is attached again when the
// control reports another handle, after a Detach, because Attach refuses an object that already
// has one. Attach also fails, giving null, if another permanent object holds the header window.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
  if (!header) return nullptr;
  if (m_header.m_hWnd != header) {
    if (m_header.m_hWnd) m_header.Detach();
    if (!m_header.Attach(header)) return nullptr;
  }
  return &m_header;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int first = GetNextItem(-1, LVNI_SELECTED);
  // The index is stored plus one so that item 0 differs from the null that ends the walk: item 0
  // becomes 1 and item 4 becomes 5.
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(first) + 1);
}

// Returns the item that position stands for and moves position on to the next selected one. A
// position of 5 returns 4 and searches after 4; when nothing follows, position becomes null.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  const int current = static_cast<int>(reinterpret_cast<intptr_t>(position)) - 1;
  const int next = GetNextItem(current, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(next) + 1);
  return current;
}

LONG CTabCtrl::InsertItem(int item, LPCSTR text) {
  TCITEMA t{};
  t.mask = TCIF_TEXT;
  t.pszText = const_cast<LPSTR>(text);
  return static_cast<LONG>(
      SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&t)));
}

CString CTabCtrl::GetItemText(int item) const {
  // Starts out empty, so a bad index gives an empty string; longer texts are cut to 511
  // characters.
  char buffer[512] = "";
  TCITEMA t{};
  t.mask = TCIF_TEXT;
  t.pszText = buffer;
  t.cchTextMax = sizeof buffer;
  GetItem(item, &t);
  return CString(buffer);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CRect(), parent, 0, nullptr);
}

// The tool is identified by the window's handle and toolId, which DelTool, UpdateTipText and
// GetText must repeat exactly. The rectangle is ignored.
BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCSTR text, LPCRECT, UINT_PTR toolId) {
  if (!wnd) return FALSE;
  TOOLINFOA info{sizeof(TOOLINFOA),       0, wnd->m_hWnd, toolId, {0, 0, 0, 0}, nullptr,
                 const_cast<LPSTR>(text), 0};
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId) {
  if (!wnd) return;
  TOOLINFOA info{sizeof(TOOLINFOA), 0, wnd->m_hWnd, toolId, {0, 0, 0, 0}, nullptr, nullptr, 0};
  SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId) {
  if (!wnd) return;
  TOOLINFOA info{sizeof(TOOLINFOA),       0, wnd->m_hWnd, toolId, {0, 0, 0, 0}, nullptr,
                 const_cast<LPSTR>(text), 0};
  SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR toolId) const {
  // Filled with zeros, so a null wnd yields empty text; at most 1023 characters can come back.
  std::vector<char> buffer(1024, '\0');
  if (wnd) {
    TOOLINFOA info{sizeof(TOOLINFOA), 0, wnd->m_hWnd, toolId, {0, 0, 0, 0}, nullptr, buffer.data(), 0};
    SendMessage(TTM_GETTEXTA, buffer.size(), reinterpret_cast<LPARAM>(&info));
  }
  text = buffer.data();
}

BOOL CTooltipManager::CreateToolTip(CToolTipCtrl*& toolTip, CWnd* parent, UINT) {
  // The old tooltip goes first, so after any failure below toolTip is null and does not point to a
  // deleted object.
  DeleteToolTip(toolTip);
  if (!parent || !parent->m_hWnd) return FALSE;
  auto* created = new CToolTipCtrl;
  if (!created->Create(parent)) {
    delete created;
    return FALSE;
  }
  toolTip = created;
  return TRUE;
}

void CTooltipManager::DeleteToolTip(CToolTipCtrl*& toolTip) {
  if (!toolTip) return;
  // The window is destroyed while its object is still attached and complete, so its last messages
  // reach it. Nulling the pointer afterwards makes a second call harmless.
  if (toolTip->m_hWnd) toolTip->DestroyWindow();
  delete toolTip;
  toolTip = nullptr;
}

void CTooltipManager::UpdateTooltips(UINT types) {
  // Each handle is checked again before sending, because a handler may have destroyed windows that
  // are later in the list.
  for (HWND hwnd : pelk::AllWindows())
    if (::IsWindow(hwnd)) ::SendMessageA(hwnd, AFX_WM_UPDATETOOLTIPS, types, 0);
}
