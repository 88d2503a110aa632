// Control classes: thin objects over the controls' messages.
#pragma once

#include "afx/cwnd.h"

// Turns calls on C++ objects into window messages for the standard controls. The Create forms
// written out here pass the control's window class to CWnd::Create, and most other methods send
// one message and cast its result, so texts, items and selections live in the control rather than
// in the object. A window must therefore be created or attached before those calls mean anything.
// CListCtrl also holds an object for its header, and CTooltipManager works on a tooltip pointer
// that its caller keeps.
class PELK_PLATFORM_API CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  using CWnd::Create;  // the window-class form stays callable
  // The default id is the 16-bit form of -1, the usual id for labels that nobody looks up.
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
    return CWnd::Create(WC_STATICA, text, style, rect, parent, id);
  }
};

class PELK_PLATFORM_API CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_BUTTONA, text, style, rect, parent, id);
  }
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
  // Besides the check state this carries the pushed and focus bits, so use GetCheck to compare
  // against a check value.
  UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
  // The low 16 bits belong to the control class and the high ones to general window styles:
  // 0x50010003 gives 3, an automatic check box.
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
};

class PELK_PLATFORM_API CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_EDITA, "", style, rect, parent, id);
  }
  // In Win32 a limit of 0 asks for the control's maximum, not for an empty field. The limit
  // restrains typing and pasting, not text set by the program.
  void LimitText(int limit = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit)); }
  void SetLimitText(UINT limit) { SendMessage(EM_LIMITTEXT, limit); }
  UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
  // The unnamed last argument is ignored. By the message's rules 0 and -1 select the whole text,
  // and a start of -1 removes the selection.
  void SetSel(int start, int end, BOOL = FALSE) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
  void GetSel(int& start, int& end) const;
  // The unnamed argument is ignored and wParam stays 0, which tells the control that the
  // replacement need not be undoable. With no selection the text goes in at the caret.
  void ReplaceSel(LPCSTR text, BOOL = FALSE) {
    SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text));
  }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
  void Paste() { SendMessage(WM_PASTE); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Clear() { SendMessage(WM_CLEAR); }
};

class PELK_PLATFORM_API CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_COMBOBOXA, "", style, rect, parent, id);
  }
  int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
  // Gives CB_ERR (-1) when no entry is selected, so test it before using it as an index.
  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  // An index of -1 clears the selection and also returns CB_ERR, so that result is not always a
  // failure.
  int SetCurSel(int select) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(select)));
  }
  // A bad index gives CB_ERR, which looks the same as stored data of -1.
  DWORD_PTR GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
  }
  int SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
  }
  // The message carries no buffer size, so text must have room for GetLBTextLen(index) + 1 bytes;
  // the extra one holds the ending NUL.
  int GetLBText(int index, LPSTR text) const {
    return static_cast<int>(
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
  }
  // Use the returned index for SetItemData: in a sorted box the entry need not land at the end. A
  // negative result means failure.
  int AddString(LPCSTR text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  // Unlike AddString this does not sort; an index of -1 appends.
  int InsertString(int index, LPCSTR text) {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  int DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  // Matches entries that begin with text, ignoring case. The search starts after start and wraps
  // round, so -1 covers the list from the top; CB_ERR means no match.
  int FindString(int start, LPCSTR text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
  }
  // The whole entry must match, still ignoring case, so "ab" does not find "abc" as FindString
  // would.
  int FindStringExact(int start, LPCSTR text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
  }
  // Finds by prefix as FindString does and selects the match; without one the selection stays as
  // it was.
  int SelectString(int start, LPCSTR text) {
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
  }
};

class PELK_PLATFORM_API CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

 public:
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(UPDOWN_CLASSA, "", style, rect, parent, id);
  }
  // The message wants the upper bound in the low word and the lower in the high word, hence the
  // swapped arguments: -5 to 100 packs as 0xFFFB0064. Bounds beyond 16 bits need SetRange32.
  void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  void GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  }
  // The previous position comes back in 16 bits, and the cast to short restores its sign: 0xFFFB
  // becomes -5. The new position is also cut to 16 bits, so larger values need SetPos32.
  int SetPos(int pos) { return static_cast<short>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(pos, 0))); }
  int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
  int SetPos32(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
  // When error is given, the control stores there whether reading the position failed; null skips
  // that report.
  int GetPos32(BOOL* error = nullptr) const {
    return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
  }
  BOOL SetAccel(int count, UDACCEL* accels) {
    return static_cast<BOOL>(
        SendMessage(UDM_SETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
  }
  UINT GetAccel(int count, UDACCEL* accels) const {
    return static_cast<UINT>(
        SendMessage(UDM_GETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
  }
  // Win32 accepts 10 or 16 and returns the previous base, or 0 when the base is refused.
  int SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base))); }
  UINT GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }
  // A null buddy sends a null handle. The result is the previous buddy, null if there was none;
  // FromHandle may supply a temporary object, so callers must not delete it.
  CWnd* SetBuddy(CWnd* buddy) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
  }
  CWnd* GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
};

typedef void* POSITION;

class PELK_PLATFORM_API CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)

 public:
  int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
};

class PELK_PLATFORM_API CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

 public:
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEWA, "", style, rect, parent, id);
  }
  int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int column) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
  }
  int GetColumnWidth(int column) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
  }
  int InsertItem(int item, LPCSTR text);
  // The control reads just the fields named in the item's mask, so set the mask first. The result
  // is the row's actual index, or -1 on failure.
  int InsertItem(const LVITEMA* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItemText(int item, int subItem, LPCSTR text);
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  // Bits outside mask are not reported, so ask for each state you intend to test.
  UINT GetItemState(int item, UINT mask) const {
    return static_cast<UINT>(
        SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
  }
  // Later rows move up by one, so delete several rows from the highest index down: with rows 2 and
  // 5, remove 5 first.
  BOOL DeleteItem(int item) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)));
  }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
  // The search begins after item, so start with -1 and feed each result back until -1 returns.
  // With rows 2 and 5 selected, LVNI_SELECTED yields 2, 5, then -1.
  int GetNextItem(int item, int flags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(item), flags));
  }
  UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
  int GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
  int SetSelectionMark(int item) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, item)); }
  // The zero wParam means no mask, so style replaces the whole extended style. To add one bit,
  // combine it with GetExtendedStyle() first.
  DWORD SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style));
  }
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  // The column header, bound to an object of the list's own.
  CHeaderCtrl* GetHeaderCtrl() const;
  // Nothing scrolls here; every row counts as visible.
  BOOL EnsureVisible(int item, BOOL) const { return item >= 0 && item < GetItemCount() ? TRUE : FALSE; }
  // Selected rows: the position is the row index + 1; null ends.
  POSITION GetFirstSelectedItemPosition() const;
  // Start from GetFirstSelectedItemPosition and continue while position is not null. The offset of
  // one keeps row 0, stored as 1, distinct from the null that ends the walk.
  int GetNextSelectedItem(POSITION& position) const;

 private:
  // Mutable because the const GetHeaderCtrl binds it on request. It is a member, so the pointer
  // handed out must not be deleted or kept beyond the list's life.
  mutable CHeaderCtrl m_header;
};

class PELK_PLATFORM_API CMFCListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CMFCListCtrl)
};

class PELK_PLATFORM_API CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

 public:
  int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
  int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
  // Returns the previously selected tab, or -1. In Win32 this sends no TCN_SELCHANGE, so the
  // caller must switch the visible page itself.
  int SetCurSel(int item) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(item))); }
  LONG InsertItem(int item, LPCSTR text);
  // Set the mask before the call to choose the fields to fetch; for text, also supply a buffer and
  // its size.
  BOOL GetItem(int item, TCITEMA* tab) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tab)));
  }
  BOOL SetItem(int item, TCITEMA* tab) {
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tab)));
  }
  BOOL DeleteItem(int item) {
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(item)));
  }
  CString GetItemText(int item) const;
};

class PELK_PLATFORM_API CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

 public:
  // A top-level tooltip window owned by parent.
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(CWnd* parent, DWORD style = 0);
  // The pair of wnd and toolId names the tool, so pass the same toolId to DelTool, UpdateTipText
  // and GetText.
  BOOL AddTool(CWnd* wnd, LPCSTR text, LPCRECT toolRect = nullptr, UINT_PTR toolId = 0);
  void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
  void UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId = 0);
  void GetText(CString& text, CWnd* wnd, UINT_PTR toolId = 0) const;
  void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
  // A tooltip that does not subclass its tools sees mouse movement only through relayed messages,
  // typically passed on from PreTranslateMessage.
  void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
  int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
};

// The types are bits and can be combined: default and edit together are 0x0021, and the ALL mask
// includes both.
#define AFX_TOOLTIP_TYPE_DEFAULT 0x0001
#define AFX_TOOLTIP_TYPE_EDIT 0x0020
#define AFX_TOOLTIP_TYPE_ALL 0xFFFF

// The registered message that asks tooltip owners to re-create their tips.
PELK_PLATFORM_API extern UINT AFX_WM_UPDATETOOLTIPS;

// Holds no state of its own: the caller's pointer is the record of the tooltip. Set it to null
// before the first CreateToolTip, which treats any other value as a tooltip to replace.
class PELK_PLATFORM_API CTooltipManager {
 public:
  // Creates a tooltip for the parent (replacing one the pointer holds).
  static BOOL CreateToolTip(CToolTipCtrl*& toolTip, CWnd* parent, UINT type);
  static void DeleteToolTip(CToolTipCtrl*& toolTip);
  // Sends AFX_WM_UPDATETOOLTIPS with the types to every window.
  static void UpdateTooltips(UINT types = AFX_TOOLTIP_TYPE_ALL);
};
