// The tab control: items with texts; TCM_SETCURSEL raises nothing, a user's
// switch (PELK_TCM_USERSELECT) asks TCN_SELCHANGING (a nonzero answer keeps
// the tab) and then raises TCN_SELCHANGE.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

struct TabItem {
  std::string text;
  LPARAM data = 0;
};

// Each tab window owns one of these, made on its first message. selection is -1 or an index into
// items, and inserts and deletes shift it so that it keeps naming the same tab.
struct TabState : ControlState {
  std::vector<TabItem> items;
  int selection = -1;
};

bool Valid(const TabState& s, int index) { return index >= 0 && static_cast<size_t>(index) < s.items.size(); }

LRESULT CALLBACK_TabProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  // Created lazily, so whichever message arrives first finds its state; the cast below relies on
  // control holding a TabState.
  if (!w->control) w->control = std::make_unique<TabState>();
  auto& s = static_cast<TabState&>(*w->control);
  const int index = static_cast<int>(wParam);
  switch (msg) {
    case TCM_INSERTITEMA: {
      const auto* item = reinterpret_cast<const TCITEMA*>(lParam);
      if (!item || index < 0) return -1;
      TabItem t;
      if ((item->mask & TCIF_TEXT) && item->pszText) t.text = item->pszText;
      if (item->mask & TCIF_PARAM) t.data = item->lParam;
      // An index past the end appends: with 3 items, index 10 becomes 3, and 3 is what the caller
      // gets back.
      const int at = std::min(index, static_cast<int>(s.items.size()));
      s.items.insert(s.items.begin() + at, t);
      // With nothing selected, an insert selects tab 0. Otherwise a tab inserted at or before the
      // selected one pushes it right: selection 1 and an insert at 0 give 2.
      if (s.selection == -1)
        s.selection = 0;
      else if (s.selection >= at)
        ++s.selection;
      return at;
    }
    case TCM_SETITEMA: {
      const auto* item = reinterpret_cast<const TCITEMA*>(lParam);
      if (!item || !Valid(s, index)) return FALSE;
      if ((item->mask & TCIF_TEXT) && item->pszText) s.items[static_cast<size_t>(index)].text = item->pszText;
      if (item->mask & TCIF_PARAM) s.items[static_cast<size_t>(index)].data = item->lParam;
      return TRUE;
    }
    case TCM_GETITEMA: {
      auto* item = reinterpret_cast<TCITEMA*>(lParam);
      if (!item || !Valid(s, index)) return FALSE;
      const TabItem& t = s.items[static_cast<size_t>(index)];
      if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // One byte is kept for the terminator: with cchTextMax 4, "General" is copied as "Gen" and
        // a zero.
        const size_t n = std::min(t.text.size(), static_cast<size_t>(item->cchTextMax) - 1);
        std::memcpy(item->pszText, t.text.data(), n);
        item->pszText[n] = '\0';
      }
      if (item->mask & TCIF_PARAM) item->lParam = t.data;
      return TRUE;
    }
    case TCM_DELETEITEM:
      if (!Valid(s, index)) return FALSE;
      s.items.erase(s.items.begin() + index);
      // Deleting the selected tab leaves no selection instead of picking a neighbour. Deleting an
      // earlier one moves the index down, so 2 becomes 1.
      if (s.selection == index)
        s.selection = -1;
      else if (s.selection > index)
        --s.selection;
      return TRUE;
    case TCM_DELETEALLITEMS:
      s.items.clear();
      s.selection = -1;
      return TRUE;
    case TCM_GETITEMCOUNT:
      return static_cast<LRESULT>(s.items.size());
    case TCM_GETCURSEL:
      return s.selection;
    case TCM_SETCURSEL: {
      if (!Valid(s, index)) return -1;
      // The answer is the previous index, which is -1 when nothing was selected; an invalid index
      // also answers -1 but changes nothing.
      const int old = s.selection;
      s.selection = index;
      return old;
    }
    case PELK_TCM_USERSELECT: {
      if (!Valid(s, index)) return FALSE;
      SetFocus(hwnd);
      // Focus handlers may destroy this window, so its record is looked up again before s is used.
      // The same check follows TCN_SELCHANGING.
      if (!FindWindowRecord(hwnd)) return FALSE;
      if (index == s.selection) return TRUE;
      NMHDR header{};
      if (NotifyParent(hwnd, &header, TCN_SELCHANGING)) return FALSE;
      if (!FindWindowRecord(hwnd)) return FALSE;
      // Stored before TCN_SELCHANGE is raised, so a handler that sends TCM_GETCURSEL sees the new
      // tab; during TCN_SELCHANGING it still sees the old one.
      s.selection = index;
      NotifyParent(hwnd, &header, TCN_SELCHANGE);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterTabClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_TabProc, WC_TABCONTROLA};
  PelkRegisterClass(&wc);
}

}  // namespace pelk
