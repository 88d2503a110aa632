// A top-level window that records the notifications its children send.
#pragma once

#include <string>
#include <vector>

#include "afx/afxwin.h"

struct Notification {
  UINT message;  // WM_COMMAND or WM_NOTIFY
  int id;
  UINT code;
  // Stays 0 for other codes, so it is a row only when code is one of these two.
  int item;  // NM_DBLCLK / NM_CLICK row
};

class RecordingParent : public CWnd {
 public:
  // The window exists as soon as the object does, so Child can use m_hWnd as the parent straight
  // away.
  RecordingParent() { CreateEx(0, "parent", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }

  std::vector<Notification> log;
  // Returned for every WM_NOTIFY; a test sets it beforehand to choose the parent's answer.
  LRESULT answerNotify = 0;

  // The codes received from control id, in order.
  std::vector<UINT> CodesFrom(int id) const {
    std::vector<UINT> codes;
    for (const Notification& n : log)
      if (n.id == id) codes.push_back(n.code);
    return codes;
  }
  HWND Child(const char* className, DWORD style, int id, const char* text = "") {
    return ::CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 14, m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  }

 protected:
  // WM_COMMAND is logged and still reaches the base class, while WM_NOTIFY ends here with
  // answerNotify.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) log.push_back({msg, LOWORD(wParam), HIWORD(wParam), 0});
    if (msg == WM_NOTIFY) {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      int item = 0;
      // Only for these codes is the header taken as the start of an NMITEMACTIVATE; reading iItem
      // from a plain NMHDR would run past its end.
      if (header->code == NM_DBLCLK || header->code == NM_CLICK)
        item = reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem;
      log.push_back({msg, static_cast<int>(header->idFrom), header->code, item});
      return answerNotify;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
  }
};
