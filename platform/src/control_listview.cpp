// The list view in report view: columns, rows with sub-items, item data and
// states. A user's click on a row selects it; a double-click selects it and
// raises NM_DBLCLK, on empty space it clears the selection and raises
// NM_DBLCLK with item -1. State changes raise LVN_ITEMCHANGED.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

struct Column {
  std::string text;
  int width = 0;
  int format = LVCFMT_LEFT;
};

// texts[0] is the item's own text and texts[n] that of sub-item n. The vector grows only as far as
// it has been written, so it can be shorter than the column list; readers treat missing entries as
// empty.
struct Row {
  std::vector<std::string> texts;
  LPARAM data = 0;
  UINT state = 0;
};

// selectionMark is a row index, or -1 for none. Inserting and deleting rows shifts it so that it
// stays with its row.
struct ListState : ControlState {
  std::vector<Column> columns;
  std::vector<Row> rows;
  DWORD extendedStyle = 0;
  int selectionMark = -1;
  HWND header = nullptr;
};

bool ValidRow(const ListState& s, int row) { return row >= 0 && static_cast<size_t>(row) < s.rows.size(); }

// size includes the terminator: "hello" with size 4 gives "hel" and returns 3. A null buffer or a
// size of 0 or less writes nothing.
int CopyText(const std::string& text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// The path for state changes in existing rows: it changes the bits in mask, keeps the single
// selection and raises LVN_ITEMCHANGED if something really changed. An invalid row is ignored.
void SetState(HWND hwnd, const Window& w, ListState& s, int row, UINT state, UINT mask) {
  if (!ValidRow(s, row)) return;
  // A single-selection list keeps at most one selected row.
  if ((w.style & LVS_SINGLESEL) && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
    for (int other = 0; other < static_cast<int>(s.rows.size()); ++other)
      if (other != row) SetState(hwnd, w, s, other, 0, LVIS_SELECTED);
  Row& r = s.rows[static_cast<size_t>(row)];
  const UINT old = r.state;
  // Bits outside mask keep their value: a focused row (1) given state 2 with mask 2 becomes 3,
  // focused and selected.
  r.state = (r.state & ~mask) | (state & mask);
  // Setting a state the row already has raises nothing.
  if (r.state == old) return;
  // The mark moves only when a row goes from unselected to selected; deselecting leaves it where
  // it was.
  if ((r.state & LVIS_SELECTED) && !(old & LVIS_SELECTED)) s.selectionMark = row;
  NMLISTVIEW notice{};
  notice.iItem = row;
  notice.uNewState = r.state;
  notice.uOldState = old;
  notice.uChanged = LVIF_STATE;
  notice.lParam = r.data;
  NotifyParent(hwnd, &notice.hdr, LVN_ITEMCHANGED);
}

// Callers must pass an iItem that is a valid row, since it is used as an index without a test.
// LVM_INSERTITEMA clamps it, while LVM_SETITEMA and LVM_SETITEMTEXTA check it first.
void SetItem(HWND hwnd, const Window& w, ListState& s, const LVITEMA& item) {
  Row& r = s.rows[static_cast<size_t>(item.iItem)];
  if ((item.mask & LVIF_TEXT) && item.iSubItem >= 0) {
    // Writing sub-item 3 to a row with one text grows it to four, with 1 and 2 empty.
    if (r.texts.size() <= static_cast<size_t>(item.iSubItem))
      r.texts.resize(static_cast<size_t>(item.iSubItem) + 1);
    r.texts[static_cast<size_t>(item.iSubItem)] = item.pszText ? item.pszText : "";
  }
  if (item.mask & LVIF_PARAM) r.data = item.lParam;
  // Done last because it notifies the parent: the handler then finds the new text and data in
  // place, and r is not used after the call.
  if (item.mask & LVIF_STATE) SetState(hwnd, w, s, item.iItem, item.state, item.stateMask);
}

// Starts behind start, so -1 begins at the first row and passing each result back in walks through
// the matches. With both flags set a row must be selected and focused; with neither, the next row
// is returned whatever its state.
int NextItem(const ListState& s, int start, UINT flags) {
  for (int i = start + 1; i < static_cast<int>(s.rows.size()); ++i) {
    const UINT state = s.rows[static_cast<size_t>(i)].state;
    if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
    if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
    return i;
  }
  return -1;
}

void UserClick(HWND hwnd, ListState& s, int row, bool twice) {
  SetFocus(hwnd);
  // Taking the focus may have led a handler to destroy the list, so the record is fetched only
  // now.
  Window* w = FindWindowRecord(hwnd);
  if (!w) return;
  if (ValidRow(s, row)) {
    // The state changes, and their notices go out, before the click itself is reported, so a click
    // handler sees the new selection.
    SetState(hwnd, *w, s, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  } else {
    row = -1;
    // Clears the selection only; the focused bit stays on its row.
    for (int i = 0; i < static_cast<int>(s.rows.size()); ++i) SetState(hwnd, *w, s, i, 0, LVIS_SELECTED);
  }
  NMITEMACTIVATE notice{};
  notice.iItem = row;
  // Checked again because a handler of LVN_ITEMCHANGED may have deleted rows in the meantime.
  notice.lParam = ValidRow(s, row) ? s.rows[static_cast<size_t>(row)].data : 0;
  NotifyParent(hwnd, &notice.hdr, twice ? NM_DBLCLK : NM_CLICK);
}

LRESULT CALLBACK_ListViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (!w->control) w->control = std::make_unique<ListState>();
  auto& s = static_cast<ListState&>(*w->control);
  // Serves the messages that pass a row or column in wParam; narrowing to int turns a passed -1
  // back into -1.
  const int index = static_cast<int>(wParam);
  switch (msg) {
    case WM_CREATE:
      // The column header is a child of the list; it counts the columns.
      s.header = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd, nullptr, nullptr,
                                 nullptr);
      return 0;
    case LVM_GETHEADER:
      return reinterpret_cast<LRESULT>(s.header);
    case LVM_INSERTCOLUMNA: {
      const auto* column = reinterpret_cast<const LVCOLUMNA*>(lParam);
      if (!column || index < 0) return -1;
      Column c;
      if ((column->mask & LVCF_TEXT) && column->pszText) c.text = column->pszText;
      if (column->mask & LVCF_WIDTH) c.width = column->cx;
      if (column->mask & LVCF_FMT) c.format = column->fmt;
      // A position past the end appends: 9 in a list with 2 columns becomes 2, and the place
      // actually used is returned.
      const size_t at = std::min(static_cast<size_t>(index), s.columns.size());
      s.columns.insert(s.columns.begin() + static_cast<long>(at), c);
      return static_cast<LRESULT>(at);
    }
    case LVM_GETCOLUMNA: {
      auto* column = reinterpret_cast<LVCOLUMNA*>(lParam);
      if (!column || index < 0 || static_cast<size_t>(index) >= s.columns.size()) return FALSE;
      const Column& c = s.columns[static_cast<size_t>(index)];
      // Only the fields named in the caller's mask are written; the text is cut to cchTextMax.
      if (column->mask & LVCF_TEXT) CopyText(c.text, column->pszText, column->cchTextMax);
      if (column->mask & LVCF_WIDTH) column->cx = c.width;
      if (column->mask & LVCF_FMT) column->fmt = c.format;
      return TRUE;
    }
    case LVM_DELETECOLUMN:
      if (index < 0 || static_cast<size_t>(index) >= s.columns.size()) return FALSE;
      s.columns.erase(s.columns.begin() + index);
      return TRUE;
    case LVM_GETCOLUMNWIDTH:
      return (index >= 0 && static_cast<size_t>(index) < s.columns.size())
                 ? s.columns[static_cast<size_t>(index)].width
                 : 0;
    case LVM_GETCOLUMNCOUNT_PELK:
      return static_cast<LRESULT>(s.columns.size());
    case LVM_INSERTITEMA: {
      const auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (!item || item->iSubItem != 0) return -1;
      // Clamps the position: with 3 rows, 99 becomes 3 and -5 becomes 0. The caller learns the
      // real row from the return value.
      const int at = std::max(0, std::min(item->iItem, static_cast<int>(s.rows.size())));
      // The row starts with one empty text, so it has an entry for the item itself even when no
      // LVIF_TEXT is given.
      s.rows.insert(s.rows.begin() + at, Row{{""}, 0, 0});
      // Keeps the mark on its row: mark 2 becomes 3 after an insert at 1, while -1 is below every
      // position and stays.
      if (s.selectionMark >= at) ++s.selectionMark;
      // The caller's structure is const, and SetItem needs the clamped row in iItem.
      LVITEMA copy = *item;
      copy.iItem = at;
      SetItem(hwnd, *w, s, copy);
      return at;
    }
    case LVM_SETITEMA: {
      const auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (!item || !ValidRow(s, item->iItem)) return FALSE;
      SetItem(hwnd, *w, s, *item);
      return TRUE;
    }
    case LVM_GETITEMA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (!item || !ValidRow(s, item->iItem)) return FALSE;
      const Row& r = s.rows[static_cast<size_t>(item->iItem)];
      // A sub-item that was never written reads as empty. A negative iSubItem becomes a huge
      // size_t and ends up there too.
      if (item->mask & LVIF_TEXT)
        CopyText(static_cast<size_t>(item->iSubItem) < r.texts.size()
                     ? r.texts[static_cast<size_t>(item->iSubItem)]
                     : "",
                 item->pszText, item->cchTextMax);
      if (item->mask & LVIF_PARAM) item->lParam = r.data;
      if (item->mask & LVIF_STATE) item->state = r.state & item->stateMask;
      return TRUE;
    }
    case LVM_SETITEMTEXTA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (!item || !ValidRow(s, index)) return FALSE;
      LVITEMA copy = *item;
      // The row comes from wParam and the mask is forced to text, so callers need to fill in only
      // iSubItem and pszText.
      copy.iItem = index;
      copy.mask = LVIF_TEXT;
      SetItem(hwnd, *w, s, copy);
      return TRUE;
    }
    case LVM_GETITEMTEXTA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (!item || !ValidRow(s, index)) return 0;
      const Row& r = s.rows[static_cast<size_t>(index)];
      const size_t sub = static_cast<size_t>(item->iSubItem);
      return CopyText(sub < r.texts.size() ? r.texts[sub] : "", item->pszText, item->cchTextMax);
    }
    case LVM_DELETEITEM:
      if (!ValidRow(s, index)) return FALSE;
      s.rows.erase(s.rows.begin() + index);
      // Deleting the marked row clears the mark, and deleting an earlier one moves it down: mark 3
      // becomes 2 when row 1 goes. No LVN_ITEMCHANGED is raised, even for a selected row.
      if (s.selectionMark == index)
        s.selectionMark = -1;
      else if (s.selectionMark > index)
        --s.selectionMark;
      return TRUE;
    case LVM_DELETEALLITEMS:
      s.rows.clear();
      s.selectionMark = -1;
      return TRUE;
    case LVM_GETITEMCOUNT:
      return static_cast<LRESULT>(s.rows.size());
    case LVM_SETITEMSTATE: {
      const auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (!item) return FALSE;
      // Row -1 addresses every row in turn. Selecting all of them in a single-selection list
      // leaves just the last one selected, as each step clears the others.
      if (index == -1) {
        for (int i = 0; i < static_cast<int>(s.rows.size()); ++i)
          SetState(hwnd, *w, s, i, item->state, item->stateMask);
        return TRUE;
      }
      if (!ValidRow(s, index)) return FALSE;
      SetState(hwnd, *w, s, index, item->state, item->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE:
      // lParam is a mask, and only the bits it names are returned; an invalid row gives 0.
      return ValidRow(s, index) ? (s.rows[static_cast<size_t>(index)].state & static_cast<UINT>(lParam)) : 0;
    case LVM_GETNEXTITEM:
      return NextItem(s, index, static_cast<UINT>(lParam));
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(s.rows.begin(), s.rows.end(),
                           [](const Row& r) { return (r.state & LVIS_SELECTED) != 0; });
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const DWORD old = s.extendedStyle;
      // A zero mask means all bits. Otherwise only the masked ones change: style 0x21 with mask
      // 0x20 and value 0 becomes 0x01. The previous style is returned.
      const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
      s.extendedStyle = (s.extendedStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return s.extendedStyle;
    case LVM_GETSELECTIONMARK:
      return s.selectionMark;
    case LVM_SETSELECTIONMARK: {
      const int old = s.selectionMark;
      s.selectionMark = static_cast<int>(lParam);
      return old;
    }
    case PELK_LVM_USERCLICK:
      UserClick(hwnd, s, index, lParam != 0);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

LRESULT CALLBACK_HeaderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The header stores no columns; it asks the list each time, so its count cannot drift from the
  // list's own.
  if (msg == HDM_GETITEMCOUNT) return SendMessageA(GetParent(hwnd), LVM_GETCOLUMNCOUNT_PELK, 0, 0);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void RegisterListViewClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_ListViewProc, WC_LISTVIEWA};
  PelkRegisterClass(&wc);
  // The header class is registered along with the list because the list's WM_CREATE creates a
  // header window at once.
  PELK_WNDCLASSA header{0, &CALLBACK_HeaderProc, WC_HEADERA};
  PelkRegisterClass(&header);
}

}  // namespace pelk
