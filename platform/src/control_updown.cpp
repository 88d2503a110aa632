// The up-down control. With UDS_AUTOBUDDY its buddy is the sibling created
// just before it; with UDS_SETBUDDYINT setting the position and arrow clicks
// write the buddy's text (raising its EN_CHANGE), and reading the position
// reads the buddy's text.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

// lower may be greater than upper, as in the defaults, so range checks must sort the two first.
// position keeps the last accepted value even while the buddy shows text that does not parse.
struct UpDownState : ControlState {
  int lower = 100;  // the documented default range: 100 down to 0
  int upper = 0;
  int position = 0;
  int base = 10;
  HWND buddy = nullptr;
  std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}};
};

int Clamp(const UpDownState& s, int value) {
  const int low = std::min(s.lower, s.upper);
  const int high = std::max(s.lower, s.upper);
  return std::min(high, std::max(low, value));
}

// Takes a long long so that sums and parsed numbers too large for int are compared before they are
// narrowed.
bool InRange(const UpDownState& s, long long value) {
  return value >= std::min(s.lower, s.upper) && value <= std::max(s.lower, s.upper);
}

// Does nothing without UDS_SETBUDDYINT or a live buddy. Digit grouping is requested unless
// UDS_NOTHOUSANDS is set; ReadBuddy drops commas, so such text can be read back.
void WriteBuddy(const Window& w, const UpDownState& s) {
  if (!(w.style & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return;
  const std::string text = FormatInteger(s.position, s.base, !(w.style & UDS_NOTHOUSANDS));
  SetWindowTextA(s.buddy, text.c_str());
}

// The buddy's text as a position; false when it is no number in the range.
bool ReadBuddy(const Window& w, UpDownState& s) {
  // Without a buddy to read, the stored position stands and counts as valid.
  if (!(w.style & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return true;
  char buffer[64] = "";
  GetWindowTextA(s.buddy, buffer, sizeof buffer);
  std::string text;
  for (const char* p = buffer; *p; ++p)
    if (*p != ',' && *p != ' ') text += *p;
  if (text.empty()) return false;
  // strtoll reports overflow through errno but does not clear it on success, so an older error
  // would otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, s.base == 16 ? 16 : 10);
  // A refused text leaves position as it was: "12a" stops at the 'a', and 150 fails in a range of
  // 0 to 100.
  if (errno != 0 || *end != '\0' || !InRange(s, value)) return false;
  s.position = static_cast<int>(value);
  return true;
}

// Performs one arrow click: takes over what the user typed in the buddy, asks the parent, moves
// the position, then updates the buddy and tells the parent. If the typed text is refused, the
// step starts from the last good position.
void Step(HWND hwnd, Window& w, UpDownState& s, bool up) {
  ReadBuddy(w, s);
  const int increment = s.accels.empty() ? 1 : static_cast<int>(s.accels.front().nInc);
  // The up arrow moves toward the upper end of the range.
  const int delta = (s.upper >= s.lower) == up ? increment : -increment;
  // At 10 in the default range, an up click proposes -1, toward 0; with lower 0 and upper 100 it
  // proposes +1. The parent may change iDelta, and the changed value is the one applied below.
  NMUPDOWN notice{{}, s.position, delta};
  if (NotifyParent(hwnd, &notice.hdr, UDN_DELTAPOS)) return;
  Window* alive = FindWindowRecord(hwnd);
  if (!alive) return;
  // Added as long long because the parent's delta could push an int sum past its limits.
  long long next = static_cast<long long>(s.position) + notice.iDelta;
  if (!InRange(s, next)) {
    if (!(w.style & UDS_WRAP)) {
      next = Clamp(s, static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, next))));
    } else {
      // Wrapping goes to the opposite end and does not carry the excess: in 0 to 100, 98 plus 5
      // gives 0, not 2 or 3.
      next = notice.iDelta > 0 ? std::min(s.lower, s.upper) : std::max(s.lower, s.upper);
    }
  }
  // At the end of a range without UDS_WRAP the clamped value equals the old one, so neither the
  // buddy nor the parent hears of the click.
  if (next == s.position) return;
  s.position = static_cast<int>(next);
  // The buddy is written first, so a scroll handler in the parent already reads the new text.
  WriteBuddy(w, s);
  if (Window* parent = FindWindowRecord(w.parent))
    SendMessageA(parent->handle, (w.style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(4, s.position),
                 reinterpret_cast<LPARAM>(hwnd));  // SB_THUMBPOSITION
}

LRESULT CALLBACK_UpDownProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (!w->control) w->control = std::make_unique<UpDownState>();
  auto& s = static_cast<UpDownState&>(*w->control);
  switch (msg) {
    case WM_CREATE:
      if (w->style & UDS_AUTOBUDDY) s.buddy = GetWindow(hwnd, GW_HWNDPREV);
      return 0;
    case UDM_SETRANGE:
      // The casts to short restore the sign of 16-bit limits: a low word of 0xFFFB becomes -5. The
      // position is not clamped again when a range is set.
      s.upper = static_cast<short>(LOWORD(lParam));
      s.lower = static_cast<short>(HIWORD(lParam));
      return 0;
    case UDM_GETRANGE:
      return MAKELONG(static_cast<WORD>(s.upper), static_cast<WORD>(s.lower));
    case UDM_SETRANGE32:
      s.lower = static_cast<int>(wParam);
      s.upper = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = s.lower;
      if (lParam) *reinterpret_cast<int*>(lParam) = s.upper;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      const int old = s.position;
      const int wanted = msg == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
      // Out-of-range requests are pulled to the nearer end: 150 in 0 to 100 stores 100. The answer
      // is the position before the call.
      s.position = Clamp(s, wanted);
      WriteBuddy(*w, s);
      return old;
    }
    case UDM_GETPOS: {
      const bool ok = ReadBuddy(*w, s);
      // The high word is 1 when the buddy's text was refused; the low word then holds the last
      // good position.
      return MAKELONG(static_cast<WORD>(s.position), ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
      const bool ok = ReadBuddy(*w, s);
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
      return s.position;
    }
    case UDM_SETBASE: {
      // A base other than 10 or 16 is refused with 0. An accepted one shows in the buddy at the
      // next write, not at once.
      if (wParam != 10 && wParam != 16) return 0;
      const int old = s.base;
      s.base = static_cast<int>(wParam);
      return old;
    }
    case UDM_GETBASE:
      return s.base;
    case UDM_SETBUDDY: {
      HWND old = s.buddy;
      s.buddy = reinterpret_cast<HWND>(wParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(s.buddy);
    case UDM_SETACCEL: {
      if (!lParam || wParam == 0) return FALSE;
      const auto* accels = reinterpret_cast<const UDACCEL*>(lParam);
      s.accels.assign(accels, accels + wParam);
      return TRUE;
    }
    case UDM_GETACCEL: {
      // Copies no more entries than the caller has room for but answers the full count, so a call
      // with wParam 0 can ask for the size.
      if (lParam)
        for (size_t i = 0; i < std::min<size_t>(wParam, s.accels.size()); ++i)
          reinterpret_cast<UDACCEL*>(lParam)[i] = s.accels[i];
      return static_cast<LRESULT>(s.accels.size());
    }
    case PELK_UDM_USERCLICK:
      Step(hwnd, *w, s, wParam != 0);
      return 0;
    case WM_KEYDOWN:
      if ((w->style & UDS_ARROWKEYS) && (wParam == VK_UP || wParam == VK_DOWN))
        Step(hwnd, *w, s, wParam == VK_UP);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterUpDownClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_UpDownProc, UPDOWN_CLASSA};
  PelkRegisterClass(&wc);
}

}  // namespace pelk
