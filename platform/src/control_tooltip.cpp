// The tooltip control: tools with their texts, an active flag, and a count
// of the mouse messages relayed to it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

struct Tool {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT flags = 0;
  std::string text;
};

// Kept in the window record and made on the first message. active and relayed are stored and
// reported back; neither affects how tools are kept or found.
struct ToolTipState : ControlState {
  std::vector<Tool> tools;
  bool active = true;
  int relayed = 0;
};

// A tool is identified by hwnd and id together, so one window may have several tools and two
// windows may use the same id. Without a match the result is end(), which must be tested before
// use.
std::vector<Tool>::iterator FindTool(ToolTipState& s, const TOOLINFOA& info) {
  return std::find_if(s.tools.begin(), s.tools.end(),
                      [&](const Tool& t) { return t.hwnd == info.hwnd && t.id == info.uId; });
}

LRESULT CALLBACK_ToolTipProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (!w->control) w->control = std::make_unique<ToolTipState>();
  auto& s = static_cast<ToolTipState&>(*w->control);
  const auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
  switch (msg) {
    case TTM_ADDTOOLA: {
      if (!info) return FALSE;
      auto it = FindTool(s, *info);
      Tool tool{info->hwnd, info->uId, info->uFlags, info->lpszText ? info->lpszText : ""};
      // Adding a known pair replaces its flags and text in place: the same window and id added
      // twice still count as one tool.
      if (it != s.tools.end())
        *it = tool;
      else
        s.tools.push_back(tool);
      return TRUE;
    }
    case TTM_DELTOOLA:
      if (info) {
        auto it = FindTool(s, *info);
        if (it != s.tools.end()) s.tools.erase(it);
      }
      return 0;
    case TTM_UPDATETIPTEXTA:
      if (info) {
        auto it = FindTool(s, *info);
        if (it != s.tools.end()) it->text = info->lpszText ? info->lpszText : "";
      }
      return 0;
    case TTM_GETTEXTA: {
      // The structure serves both ways: hwnd and uId select the tool, and lpszText points to the
      // buffer to fill.
      auto* out = reinterpret_cast<TOOLINFOA*>(lParam);
      if (!out || !out->lpszText) return 0;
      auto it = FindTool(s, *out);
      // An unknown tool reads as empty text, so the caller's buffer is terminated even then.
      const std::string text = it != s.tools.end() ? it->text : "";
      // wParam is the buffer size in bytes. Zero is taken as 80, which allows 79 characters and
      // the terminator, and also keeps size - 1 from wrapping around.
      const size_t size = wParam ? static_cast<size_t>(wParam) : 80;
      const size_t n = std::min(text.size(), size - 1);
      std::memcpy(out->lpszText, text.data(), n);
      out->lpszText[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case TTM_GETTOOLCOUNT:
      return static_cast<LRESULT>(s.tools.size());
    case TTM_ACTIVATE:
      s.active = wParam != 0;
      return 0;
    case TTM_RELAYEVENT:
      // Counted whether or not the control is active; a relay without a message pointer is not
      // counted.
      if (lParam) ++s.relayed;
      return 0;
    case PELK_TTM_GETACTIVE:
      return s.active ? TRUE : FALSE;
    case PELK_TTM_GETRELAYCOUNT:
      return s.relayed;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterToolTipClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_ToolTipProc, TOOLTIPS_CLASSA};
  PelkRegisterClass(&wc);
}

}  // namespace pelk
