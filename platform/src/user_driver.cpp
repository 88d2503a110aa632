/*
 * Plays a user against the window table. An action first checks that its target can be reached,
 * then sends the messages the input would cause, directly and without a message loop. Key and
 * mouse messages pass through WalkPreTranslateTree before the window gets them, while picks in
 * combos, lists, tabs and spins reach the control as one message of their own. A failed action
 * returns false and leaves its reason in m_error. Scoped answers for modal dialogs and message
 * boxes, and a text dump of a window tree, complete the set.
 */
#include "testing/user_driver.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform_internal.h"
#include "win/clipboard.h"

namespace {

std::string ClassOf(HWND hwnd) {
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// Takes the tab control itself or a window directly around it; grandchildren are not searched, and
// the first match in child order wins.
HWND TabControlOf(HWND hwnd) {
  if (ClassOf(hwnd) == WC_TABCONTROLA) return hwnd;
  for (HWND child : pelk::ChildrenOf(hwnd))
    if (ClassOf(child) == WC_TABCONTROLA) return child;
  return nullptr;
}

// Zero means that the key yields no character, so PressKey sends no WM_CHAR for it. Letters and
// digits end there too; Type is the way to enter text.
char CharacterOf(UINT key) {
  switch (key) {
    case VK_RETURN:
      return '\r';
    case VK_ESCAPE:
      return 0x1B;
    case VK_BACK:
      return 0x08;
    case VK_TAB:
      return '\t';
    case VK_SPACE:
      return ' ';
    default:
      return 0;
  }
}

// Escaping the newline keeps each window on one line of the dump: a"b comes out as "a\"b".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

void DumpState(std::ostringstream& out, HWND hwnd, const pelk::Window& w) {
  const std::string cls = w.className;
  if (cls == WC_BUTTONA) {
    const DWORD kind = w.style & BS_TYPEMASK;
    // The low style bits hold one kind number, not separate flags, hence the mask and the
    // comparison by equality. Push buttons and group boxes have no check state to show.
    if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON && kind != BS_GROUPBOX)
      out << " check=" << SendMessageA(hwnd, BM_GETCHECK, 0, 0);
  } else if (cls == WC_COMBOBOXA) {
    out << " sel=" << SendMessageA(hwnd, CB_GETCURSEL, 0, 0) << " items=[";
    const int count = static_cast<int>(SendMessageA(hwnd, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // The reported length leaves out the terminating zero, so the buffer is one byte longer.
      std::vector<char> text(static_cast<size_t>(SendMessageA(hwnd, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
      SendMessageA(hwnd, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      out << (i ? "|" : "") << text.data();
    }
    out << "]";
  } else if (cls == UPDOWN_CLASSA) {
    int low = 0;
    int high = 0;
    SendMessageA(hwnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    out << " range=" << low << ".." << high;
  } else if (cls == WC_LISTVIEWA) {
    const int columns = static_cast<int>(SendMessageA(hwnd, LVM_GETCOLUMNCOUNT_PELK, 0, 0));
    const int rows = static_cast<int>(SendMessageA(hwnd, LVM_GETITEMCOUNT, 0, 0));
    // Starting at -1 lets the search include row 0. Only the first selected row is printed, and -1
    // when there is none.
    out << " sel=" << SendMessageA(hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)
        << " rows=[";
    for (int r = 0; r < rows; ++r) {
      out << (r ? "; " : "");
      // A list without columns still prints the text of subitem 0.
      for (int c = 0; c < std::max(columns, 1); ++c) {
        char text[512] = "";
        LVITEMA item{};
        item.iSubItem = c;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(hwnd, LVM_GETITEMTEXTA, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
        out << (c ? "|" : "") << text;
      }
    }
    out << "]";
  } else if (cls == WC_TABCONTROLA) {
    out << " sel=" << SendMessageA(hwnd, TCM_GETCURSEL, 0, 0) << " tabs=[";
    const int count = static_cast<int>(SendMessageA(hwnd, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[256] = "";
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(hwnd, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      out << (i ? "|" : "") << text;
    }
    out << "]";
  }
}

// Prints a window before its children, two spaces further in per level, with its text cut at 1023
// characters. The hidden and disabled marks tell of the window's own flags only: a child of a
// hidden window is not marked for that.
void DumpWindow(std::ostringstream& out, HWND hwnd, int depth) {
  pelk::Window* w = pelk::FindWindowRecord(hwnd);
  if (!w) return;
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << w->className << " #" << w->id;
  char text[1024] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  out << " " << Quoted(text);
  if (!(w->style & WS_VISIBLE)) out << " hidden";
  if (w->style & WS_DISABLED) out << " disabled";
  if (GetFocus() == hwnd) out << " focus";
  DumpState(out, hwnd, *w);
  out << "\n";
  for (HWND child : pelk::ChildrenOf(hwnd)) DumpWindow(out, child, depth + 1);
}

}  // namespace

// An empty result means reachable. The walk goes outwards from the window, so the innermost
// obstacle is the one reported, and hidden comes before disabled on the same level.
std::string PelkUser::Unreachable(HWND hwnd) {
  if (!IsWindow(hwnd)) return "no such window";
  for (HWND h = hwnd; h; h = GetParent(h)) {
    pelk::Window* w = pelk::FindWindowRecord(h);
    const std::string what = h == hwnd ? "the window" : "a window containing it";
    if (!(w->style & WS_VISIBLE)) return what + " is hidden";
    if (w->style & WS_DISABLED) return what + " is disabled";
  }
  return {};
}

// Success also empties m_error, so an earlier failure's reason does not linger.
bool PelkUser::Check(HWND hwnd) {
  m_error = Unreachable(hwnd);
  return m_error.empty();
}

void PelkUser::Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MSG m{hwnd, msg, wParam, lParam, 0, {0, 0}};
  // A true result means the message was consumed and the window must not see it. The walk gets a
  // pointer, so the send below uses the fields as the walk left them.
  if (CWnd::WalkPreTranslateTree(nullptr, &m)) return;
  SendMessageA(m.hwnd, m.message, m.wParam, m.lParam);
}

bool PelkUser::Focus(HWND hwnd) {
  if (!Check(hwnd)) return false;
  if (GetFocus() != hwnd) SetFocus(hwnd);
  return true;
}

bool PelkUser::Type(HWND edit, const std::string& text) {
  if (!Check(edit)) return false;
  if (GetFocus() != edit) {
    Deliver(edit, WM_LBUTTONDOWN, 0, 0);
    if (IsWindow(edit)) Deliver(edit, WM_LBUTTONUP, 0, 0);
  }
  for (char c : text) {
    // A handler may hide, disable or destroy the edit in mid-text, so every character needs a new
    // check. Those already delivered stay delivered when this fails.
    if (!Check(edit)) return false;
    // Without the cast a byte such as 0xE4 could be sign-extended into a huge WPARAM where char is
    // signed.
    Deliver(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  }
  return true;
}

bool PelkUser::ReplaceText(HWND edit, const std::string& text) {
  // Typing nothing only checks and clicks. It has to come before the selection, which a later
  // click could undo.
  if (!Type(edit, "")) return false;
  SendMessageA(edit, EM_SETSEL, 0, -1);
  return Type(edit, text);
}

bool PelkUser::Paste(HWND edit, const std::string& text) {
  PelkSetClipboardText(text.c_str());
  if (!Focus(edit)) return false;
  // Remembered so that a Ctrl key the caller already holds is still down afterwards.
  const bool held = GetKeyState(VK_CONTROL) < 0;
  HoldCtrl(true);
  Deliver(edit, WM_KEYDOWN, 'V', 1);
  // Ctrl+V as a character: 'V' is 0x56, and 0x56 - 0x40 = 0x16.
  if (IsWindow(edit)) Deliver(edit, WM_CHAR, 0x16, 1);
  if (IsWindow(edit)) Deliver(edit, WM_KEYUP, 'V', 1);
  HoldCtrl(held);
  return true;
}

bool PelkUser::PressKey(HWND hwnd, UINT key) {
  if (!Focus(hwnd)) return false;
  // Spelled out instead of using Deliver, because the result of the walk matters here: a key
  // consumed there produces no WM_CHAR, though WM_KEYUP still follows. The IsWindow tests are
  // needed since a key such as Escape may close the window.
  MSG down{hwnd, WM_KEYDOWN, key, 1, 0, {0, 0}};
  if (!CWnd::WalkPreTranslateTree(nullptr, &down)) {
    SendMessageA(down.hwnd, down.message, down.wParam, down.lParam);
    const char ch = CharacterOf(key);
    if (ch && IsWindow(hwnd)) Deliver(hwnd, WM_CHAR, static_cast<unsigned char>(ch), 1);
  }
  if (IsWindow(hwnd)) Deliver(hwnd, WM_KEYUP, key, 1);
  return true;
}

bool PelkUser::PressKey(UINT key) {
  HWND focus = GetFocus();
  if (!focus) {
    m_error = "no window has the focus";
    return false;
  }
  return PressKey(focus, key);
}

bool PelkUser::Click(HWND hwnd) {
  if (!Check(hwnd)) return false;
  Deliver(hwnd, WM_LBUTTONDOWN, 0, 0);
  if (IsWindow(hwnd)) Deliver(hwnd, WM_LBUTTONUP, 0, 0);
  return true;
}

bool PelkUser::PickComboItem(HWND combo, int index) {
  if (!Check(combo)) return false;
  // Tested before the focus moves, so a bad index leaves the focus where it was.
  if (index < 0 || index >= static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0))) {
    m_error = "no such item";
    return false;
  }
  if (!Focus(combo)) return false;
  SendMessageA(combo, PELK_CB_USERPICK, static_cast<WPARAM>(index), 0);
  return true;
}

bool PelkUser::PickComboItem(HWND combo, const std::string& text) {
  if (!Check(combo)) return false;
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::vector<char> item(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    // The whole text must match, case included; the first of several equal items is picked.
    if (text == item.data()) return PickComboItem(combo, i);
  }
  m_error = "no item \"" + text + "\"";
  return false;
}

bool PelkUser::ClickSpin(HWND upDown, bool up) {
  if (!Check(upDown)) return false;
  SendMessageA(upDown, PELK_UDM_USERCLICK, up ? TRUE : FALSE, 0);
  return true;
}

bool PelkUser::ClickListRow(HWND list, int row) {
  if (!Check(list)) return false;
  SendMessageA(list, PELK_LVM_USERCLICK, static_cast<WPARAM>(row), FALSE);
  return true;
}

bool PelkUser::DoubleClickListRow(HWND list, int row) {
  if (!Check(list)) return false;
  SendMessageA(list, PELK_LVM_USERCLICK, static_cast<WPARAM>(row), FALSE);
  // The first click's handler may have destroyed the list; the action still counts as done.
  if (IsWindow(list)) SendMessageA(list, PELK_LVM_USERCLICK, static_cast<WPARAM>(row), TRUE);
  return true;
}

bool PelkUser::SwitchTab(HWND tabOrSheet, int index) {
  HWND tab = TabControlOf(tabOrSheet);
  if (!tab) {
    m_error = IsWindow(tabOrSheet) ? "no tab control" : "no such window";
    return false;
  }
  // The tab control is checked, not the window passed in; the walk outwards covers that one as
  // well.
  if (!Check(tab)) return false;
  if (index < 0 || index >= static_cast<int>(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0))) {
    m_error = "no such tab";
    return false;
  }
  if (!SendMessageA(tab, PELK_TCM_USERSELECT, static_cast<WPARAM>(index), 0)) {
    m_error = "the tab switch was refused";
    return false;
  }
  return true;
}

void PelkUser::HoldCtrl(bool down) { PelkSetKeyDown(VK_CONTROL, down ? TRUE : FALSE); }

PelkModalAnswer::PelkModalAnswer(std::function<void(CDialog&)> answer) : m_count(std::make_shared<int>(0)) {
  auto count = m_count;
  // The hook holds its own copies of the answer and the shared counter, so it does not depend on
  // this object's address. Counting comes first: the answer already finds its dialog included, and
  // an empty answer merely counts.
  m_previous = PelkSetModalDialogHook([answer, count](CDialog& dialog) {
    ++*count;
    if (answer) answer(dialog);
  });
}

// Puts back the hook found at construction, so nested answers must end in reverse order of their
// creation.
PelkModalAnswer::~PelkModalAnswer() { PelkSetModalDialogHook(m_previous); }

// Gives the same answer to every message box that reaches this hook; the nesting rule of
// PelkModalAnswer holds here too.
PelkMessageBoxAnswer::PelkMessageBoxAnswer(int answer)
    : m_previous(PelkSetMessageBoxHook([answer](const PelkMessageBoxRecord&) { return answer; })) {}

PelkMessageBoxAnswer::~PelkMessageBoxAnswer() { PelkSetMessageBoxHook(m_previous); }

std::string PelkDumpWindowTree(HWND root) {
  std::ostringstream out;
  DumpWindow(out, root, 0);
  return out.str();
}
