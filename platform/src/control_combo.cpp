// The combo box (drop-down list). Filling and CB_SETCURSEL / CB_SELECTSTRING
// raise nothing; only a user's pick (PELK_CB_USERPICK, arrow keys) raises
// CBN_SELCHANGE. CB_SETCURSEL beyond the items leaves no selection.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

struct Item {
  std::string text;
  LPARAM data = 0;
};

// selection is an index into items or CB_ERR (-1). WM_GETTEXT indexes items with it after testing
// only the sign, so code that removes items has to correct it.
struct ComboState : ControlState {
  std::vector<Item> items;
  int selection = CB_ERR;
};

// Folds A to Z only; the bytes of non-ASCII characters have to match exactly.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// An empty prefix matches every text. The size test comes before text[i] is read, so a text
// shorter than the prefix fails.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  for (size_t i = 0; prefix[i]; ++i)
    if (i >= text.size() || Fold(text[i]) != Fold(prefix[i])) return false;
  return true;
}

// With equal lengths, a prefix match is a full match.
bool EqualsNoCase(const std::string& text, const char* other) {
  return std::strlen(other) == text.size() && StartsWithNoCase(text, other);
}

// From the item after start (start -1: from the first), wrapping round.
int Find(const ComboState& state, WPARAM start, const char* text, bool exact) {
  const int count = static_cast<int>(state.items.size());
  if (!text || count == 0) return CB_ERR;
  // A start of -1 gives 0. With 3 items, a start of 2 gives 3, which is past the end and wraps to
  // 0.
  int first = static_cast<int>(start) + 1;
  if (first < 0 || first >= count) first = 0;
  for (int n = 0; n < count; ++n) {
    // Visits each item once and the start item last: with 3 items and start 0 the order is 1, 2,
    // 0. A search can therefore return the start item itself.
    const int i = (first + n) % count;
    const std::string& item = state.items[static_cast<size_t>(i)].text;
    if (exact ? EqualsNoCase(item, text) : StartsWithNoCase(item, text)) return i;
  }
  return CB_ERR;
}

// The index is narrowed to int first, so a -1 passed through WPARAM is seen as negative and
// refused.
bool Valid(const ComboState& state, WPARAM index) {
  return static_cast<int>(index) >= 0 && static_cast<size_t>(static_cast<int>(index)) < state.items.size();
}

// Returns the place where the item ended up, or CB_ERR if index is past the end. Null text is
// stored as an empty string.
int Insert(ComboState& state, int index, const char* text, bool sorted) {
  Item item{text ? text : "", 0};
  if (sorted) {
    // The index passed in is ignored here. The scan stops at the first greater text and steps over
    // equal ones, so duplicates keep the order in which they were added: "b" put into a, b, c
    // lands at 2.
    index = 0;
    while (static_cast<size_t>(index) < state.items.size() &&
           strcasecmp(state.items[static_cast<size_t>(index)].text.c_str(), item.text.c_str()) <= 0)
      ++index;
  } else if (index < 0 || static_cast<size_t>(index) > state.items.size()) {
    // A negative index appends and one past the end is refused: with 3 items, 3 still appends but
    // 4 gives CB_ERR.
    if (index >= 0) return CB_ERR;
    index = static_cast<int>(state.items.size());
  }
  state.items.insert(state.items.begin() + index, item);
  // Keeps the same item selected: with selection 1, an insert at 1 makes it 2. CB_ERR is below
  // every index and stays as it is.
  if (state.selection >= index) ++state.selection;
  return index;
}

// Raises both notifications even when the picked item was already selected, unlike the arrow keys.
void UserPick(HWND hwnd, ComboState& state, int index) {
  if (index < 0 || static_cast<size_t>(index) >= state.items.size()) return;
  SetFocus(hwnd);
  // SetFocus makes the window procedures run, and a handler may destroy the combo, so the record
  // is looked up again before state is written.
  Window* w = FindWindowRecord(hwnd);
  if (!w) return;
  state.selection = index;
  NotifyParentCommand(hwnd, CBN_SELCHANGE);
  NotifyParentCommand(hwnd, CBN_SELENDOK);
}

LRESULT CALLBACK_ComboProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (!w->control) w->control = std::make_unique<ComboState>();
  auto& state = static_cast<ComboState&>(*w->control);
  // Holds a string only for the messages that pass one in lParam; the other cases must not read
  // through it.
  const char* text = reinterpret_cast<const char*>(lParam);
  switch (msg) {
    case CB_ADDSTRING:
      return Insert(state, -1, text, (w->style & CBS_SORT) != 0);
    case CB_INSERTSTRING:
      // Inserts at the given place even when the list has CBS_SORT.
      return Insert(state, static_cast<int>(wParam), text, false);
    case CB_DELETESTRING: {
      if (!Valid(state, wParam)) return CB_ERR;
      const int index = static_cast<int>(wParam);
      state.items.erase(state.items.begin() + index);
      // Deleting the selected item leaves no selection; deleting an earlier one shifts it, so
      // selection 3 becomes 2 when item 1 goes.
      if (state.selection == index)
        state.selection = CB_ERR;
      else if (state.selection > index)
        --state.selection;
      return static_cast<LRESULT>(state.items.size());
    }
    case CB_RESETCONTENT:
      state.items.clear();
      state.selection = CB_ERR;
      return 0;
    case CB_GETCOUNT:
      return static_cast<LRESULT>(state.items.size());
    case CB_GETCURSEL:
      return state.selection;
    case CB_SETCURSEL:
      if (!Valid(state, wParam)) {
        state.selection = CB_ERR;
        return CB_ERR;
      }
      state.selection = static_cast<int>(wParam);
      return state.selection;
    case CB_GETLBTEXT: {
      if (!Valid(state, wParam) || !lParam) return CB_ERR;
      const std::string& item = state.items[wParam].text;
      // Copies the terminator too. The message carries no buffer size, so the caller must provide
      // CB_GETLBTEXTLEN plus one bytes.
      std::memcpy(reinterpret_cast<char*>(lParam), item.c_str(), item.size() + 1);
      return static_cast<LRESULT>(item.size());
    }
    case CB_GETLBTEXTLEN:
      return Valid(state, wParam) ? static_cast<LRESULT>(state.items[wParam].text.size()) : CB_ERR;
    case CB_GETITEMDATA:
      return Valid(state, wParam) ? state.items[wParam].data : CB_ERR;
    case CB_SETITEMDATA:
      if (!Valid(state, wParam)) return CB_ERR;
      state.items[wParam].data = lParam;
      return TRUE;
    case CB_FINDSTRING:
      return Find(state, wParam, text, false);
    case CB_FINDSTRINGEXACT:
      return Find(state, wParam, text, true);
    case CB_SELECTSTRING: {
      const int found = Find(state, wParam, text, false);
      // A failed search keeps the earlier selection, whereas CB_SETCURSEL with a bad index clears
      // it.
      if (found != CB_ERR) state.selection = found;
      return found;
    }
    case CB_SHOWDROPDOWN:
    case CB_GETDROPPEDSTATE:
      return 0;
    case PELK_CB_USERPICK:
      UserPick(hwnd, state, static_cast<int>(wParam));
      return state.selection;
    case WM_KEYDOWN: {
      int target = state.selection;
      const int last = static_cast<int>(state.items.size()) - 1;
      // An empty list has no item to move to.
      if (last < 0) return 0;
      // With nothing selected, -1 + 1 picks the first item; std::min stops the move at the last
      // one.
      if (wParam == VK_DOWN || wParam == VK_RIGHT) target = std::min(last, state.selection + 1);
      if (wParam == VK_UP || wParam == VK_LEFT)
        target = state.selection < 0 ? 0 : std::max(0, state.selection - 1);
      if (wParam == VK_HOME) target = 0;
      if (wParam == VK_END) target = last;
      // Unhandled keys and moves against either end leave target equal to the selection, so they
      // raise nothing.
      if (target != state.selection && target >= 0) {
        state.selection = target;
        NotifyParentCommand(hwnd, CBN_SELCHANGE);
      }
      return 0;
    }
    case WM_GETTEXT: {
      if (!wParam || !lParam) return 0;
      const std::string item =
          state.selection >= 0 ? state.items[static_cast<size_t>(state.selection)].text : "";
      // wParam counts the terminator: "hello" with wParam 4 gives "hel" and returns 3. Zero was
      // refused above, so the subtraction cannot wrap.
      const size_t n = std::min(item.size(), static_cast<size_t>(wParam) - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), item.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return state.selection >= 0
                 ? static_cast<LRESULT>(state.items[static_cast<size_t>(state.selection)].text.size())
                 : 0;
    // Refused because the text is taken from the selected item and is not stored separately.
    case WM_SETTEXT:
      return CB_ERR;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    case WM_SETFOCUS:
      NotifyParentCommand(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParentCommand(hwnd, CBN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterComboBoxClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_ComboProc, WC_COMBOBOXA};
  PelkRegisterClass(&wc);
}

}  // namespace pelk
