// The edit control (single line). Every WM_SETTEXT raises EN_CHANGE, also
// when the text does not change; typing honours ES_NUMBER, the case styles,
// ES_READONLY and the text limit, which programmatic text ignores.
#include <algorithm>
#include <string>

#include "platform_internal.h"
#include "win/clipboard.h"
#include "win/windows.h"

namespace pelk {

namespace {

// Selection positions are byte offsets into the window text. selStart is the fixed end and selEnd
// the moving one, so selStart may be the larger; code that needs a range takes the minimum and
// maximum.
struct EditState : ControlState {
  size_t selStart = 0;
  size_t selEnd = 0;
  size_t limit = 30000;
  bool modified = false;
  std::string pendingBytes;  // start of a multibyte character typed byte by byte
};

// Gives the length announced by a UTF-8 lead byte: 0xC3 gives 2, 0xE2 gives 3. A stray
// continuation byte counts as 1, so a scan moves on even through malformed text.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Index of the character boundary before pos.
size_t PreviousBoundary(const std::string& text, size_t pos) {
  if (pos == 0) return 0;
  // Steps back over continuation bytes (binary 10xxxxxx): in the bytes 61 C3 A9, position 3 goes
  // past A9 and stops at 1.
  size_t i = pos - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

size_t NextBoundary(const std::string& text, size_t pos) {
  if (pos >= text.size()) return text.size();
  // The minimum keeps a character cut off at the end of the text from leading past it.
  return std::min(text.size(), pos + Utf8Length(static_cast<unsigned char>(text[pos])));
}

// For edits that count as modifications. WM_SETTEXT raises the same two notifications itself
// because it has to leave modified false.
void Changed(HWND hwnd, EditState& state) {
  state.modified = true;
  NotifyParentCommand(hwnd, EN_UPDATE);
  NotifyParentCommand(hwnd, EN_CHANGE);
}

// Replaces the selection; false (and a beep) when the limit leaves no room.
bool ReplaceSelection(HWND hwnd, Window& w, EditState& state, std::string insert, bool limited) {
  const size_t start = std::min(state.selStart, state.selEnd);
  const size_t end = std::max(state.selStart, state.selEnd);
  if (limited) {
    // Counts the selected bytes as free, since they are about to go: limit 10, text 9 and 2
    // selected leave room for 3. The inner minimum gives 0 instead of wrapping when the text is
    // already longer than the limit.
    const size_t room = state.limit - std::min(state.limit, w.text.size() - (end - start));
    if (insert.size() > room) {
      // Cuts at a character boundary: with room for 3 bytes, two 2-byte characters are reduced to
      // one, not one and a half.
      size_t cut = 0;
      while (cut < insert.size() && NextBoundary(insert, cut) <= room) cut = NextBoundary(insert, cut);
      insert.resize(cut);
      MessageBeep(0xFFFFFFFF);
      NotifyParentCommand(hwnd, EN_MAXTEXT);
      // Nothing fits, so the selected text stays as well.
      if (insert.empty()) return false;
    }
  }
  w.text.replace(start, end - start, insert);
  // The caret goes behind the new text before the parent is notified, so a handler that queries
  // the selection gets valid offsets.
  state.selStart = state.selEnd = start + insert.size();
  Changed(hwnd, state);
  return true;
}

std::string FoldCase(std::string text, DWORD style) {
  for (char& c : text) {
    if ((style & ES_UPPERCASE) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((style & ES_LOWERCASE) && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

void TypeCharacter(HWND hwnd, Window& w, EditState& state, unsigned char ch) {
  if (w.style & ES_READONLY) {
    MessageBeep(0xFFFFFFFF);
    return;
  }
  if (ch == 0x08) {  // Backspace
    // Without a selection, the character before the caret is selected and then removed. At
    // position 0 the two ends stay equal and nothing is raised.
    if (state.selStart == state.selEnd) state.selStart = PreviousBoundary(w.text, state.selEnd);
    if (state.selStart != state.selEnd) ReplaceSelection(hwnd, w, state, "", false);
    return;
  }
  if (ch == 0x16) {  // Ctrl+V
    // Ctrl+V, Ctrl+X and Ctrl+C are sent on as messages, so keyboard and program share the same
    // clipboard code.
    SendMessageA(hwnd, WM_PASTE, 0, 0);
    return;
  }
  if (ch == 0x18) {  // Ctrl+X
    SendMessageA(hwnd, WM_CUT, 0, 0);
    return;
  }
  if (ch == 0x03) {  // Ctrl+C
    SendMessageA(hwnd, WM_COPY, 0, 0);
    return;
  }
  if (ch == 0x01) {  // Ctrl+A
    state.selStart = 0;
    state.selEnd = w.text.size();
    return;
  }
  // Drops the remaining control characters, such as Tab and Enter, and DEL.
  if (ch < 0x20 || ch == 0x7F) return;
  std::string insert;
  if (ch >= 0x80) {
    state.pendingBytes += static_cast<char>(ch);
    // Each call brings one byte, so a character outside ASCII is collected first: 0xC3 announces 2
    // bytes and waits, and the following 0xA9 completes it.
    if (state.pendingBytes.size() < Utf8Length(static_cast<unsigned char>(state.pendingBytes[0]))) return;
    // Takes the finished character and empties pendingBytes in one step, ready for the next.
    insert.swap(state.pendingBytes);
  } else {
    insert.assign(1, static_cast<char>(ch));
  }
  // A multibyte character fails the size test, so only the ASCII digits pass.
  if ((w.style & ES_NUMBER) && !(insert.size() == 1 && insert[0] >= '0' && insert[0] <= '9')) {
    MessageBeep(0xFFFFFFFF);
    return;
  }
  ReplaceSelection(hwnd, w, state, FoldCase(insert, w.style), true);
}

void KeyDown(HWND hwnd, Window& w, EditState& state, WPARAM key) {
  // GetKeyState sets the high bit while a key is held, which makes the result negative.
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (key) {
    case VK_DELETE:
      if (w.style & ES_READONLY) return;
      // Mirrors Backspace: without a selection, the character after the caret is selected and
      // removed, and at the end of the text nothing happens.
      if (state.selStart == state.selEnd) state.selEnd = NextBoundary(w.text, state.selEnd);
      if (state.selStart != state.selEnd) ReplaceSelection(hwnd, w, state, "", false);
      return;
    case VK_HOME:
      // The movement keys change selEnd alone; the line after the switch decides whether selStart
      // follows.
      state.selEnd = 0;
      break;
    case VK_END:
      state.selEnd = w.text.size();
      break;
    case VK_LEFT:
      state.selEnd = PreviousBoundary(w.text, state.selEnd);
      break;
    case VK_RIGHT:
      state.selEnd = NextBoundary(w.text, state.selEnd);
      break;
    default:
      return;
  }
  // With Shift held selStart stays, so the selection grows: in ASCII text, two Shift+Left from 5
  // leave selStart 5 and selEnd 3.
  if (!shift) state.selStart = state.selEnd;
}

LRESULT CALLBACK_EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (!w->control) w->control = std::make_unique<EditState>();
  auto& state = static_cast<EditState&>(*w->control);
  switch (msg) {
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      // The old offsets could lie beyond the end of the new text.
      state.selStart = state.selEnd = 0;
      state.modified = false;
      NotifyParentCommand(hwnd, EN_UPDATE);
      NotifyParentCommand(hwnd, EN_CHANGE);
      return TRUE;
    case WM_CHAR:
      TypeCharacter(hwnd, *w, state, static_cast<unsigned char>(wParam));
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, *w, state, wParam);
      return 0;
    case WM_PASTE:
      // Pasted text is held to the limit, but ES_NUMBER and the case styles act on typed
      // characters only.
      if (!(w->style & ES_READONLY)) ReplaceSelection(hwnd, *w, state, PelkGetClipboardText(), true);
      return 0;
    case WM_COPY:
    case WM_CUT: {
      const size_t start = std::min(state.selStart, state.selEnd);
      const size_t end = std::max(state.selStart, state.selEnd);
      // Without a selection the clipboard keeps its contents.
      if (start == end) return 0;
      PelkSetClipboardText(w->text.substr(start, end - start).c_str());
      // In a read-only control, cutting only copies.
      if (msg == WM_CUT && !(w->style & ES_READONLY)) ReplaceSelection(hwnd, *w, state, "", false);
      return 0;
    }
    case WM_CLEAR:
      if (!(w->style & ES_READONLY) && state.selStart != state.selEnd)
        ReplaceSelection(hwnd, *w, state, "", false);
      return 0;
    case EM_SETSEL: {
      // Narrowing to int first lets a -1 from the caller come out negative, however wide WPARAM
      // is.
      const long start = static_cast<long>(static_cast<int>(wParam));
      const long end = static_cast<long>(static_cast<int>(lParam));
      const size_t size = w->text.size();
      if (start < 0) {
        // A negative start drops the selection and leaves the caret at selEnd.
        state.selStart = state.selEnd;
        return 0;
      }
      state.selStart = std::min(size, static_cast<size_t>(start));
      // A negative end means the end of the text, so 0 and -1 select everything.
      state.selEnd = end < 0 ? size : std::min(size, static_cast<size_t>(end));
      return 0;
    }
    case EM_GETSEL: {
      const DWORD start = static_cast<DWORD>(std::min(state.selStart, state.selEnd));
      const DWORD end = static_cast<DWORD>(std::max(state.selStart, state.selEnd));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
      // Each half holds only 16 bits; offsets above 65535 are complete only through the two
      // pointers.
      return MAKELONG(start, end);
    }
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, *w, state, lParam ? reinterpret_cast<const char*>(lParam) : "", false);
      return 0;
    case EM_LIMITTEXT:
      // Zero asks for the largest limit. Text that is already longer is not shortened.
      state.limit = wParam ? static_cast<size_t>(wParam) : 0x7FFFFFFE;
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(state.limit);
    case EM_SETREADONLY:
      if (wParam)
        w->style |= ES_READONLY;
      else
        w->style &= ~static_cast<DWORD>(ES_READONLY);
      return TRUE;
    case EM_GETMODIFY:
      return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      state.modified = wParam != 0;
      return 0;
    case EM_GETLINECOUNT:
      return 1;
    case WM_LBUTTONDOWN:
      // A click puts the caret after the text.
      SetFocus(hwnd);
      // The record is looked up again because focus handlers may have destroyed the control.
      if (FindWindowRecord(hwnd)) state.selStart = state.selEnd = w->text.size();
      return 0;
    case WM_SETFOCUS:
      NotifyParentCommand(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Drops a half-typed character, so that its bytes do not join what is typed after the focus
      // returns.
      state.pendingBytes.clear();
      NotifyParentCommand(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterEditClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_EditProc, WC_EDITA};
  PelkRegisterClass(&wc);
}

}  // namespace pelk
