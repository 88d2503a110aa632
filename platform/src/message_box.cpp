// Message boxes never block: each is recorded, its text goes to standard
// error, and the answer comes from the installed hook or is the default
// button of the style.
#include "win/message_box.h"

#include <cstdio>
#include <utility>

namespace {

PelkMessageBoxHook& Hook() {
  static PelkMessageBoxHook hook;
  return hook;
}

std::vector<PelkMessageBoxRecord>& Records() {
  static std::vector<PelkMessageBoxRecord> records;
  return records;
}

unsigned& BeepCount() {
  static unsigned count = 0;
  return count;
}

}  // namespace

int PelkDefaultMessageBoxAnswer(UINT type) {
  static const int buttons[][3] = {
      {IDOK, IDOK, IDOK},             // MB_OK
      {IDOK, IDCANCEL, IDCANCEL},     // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
      {IDYES, IDNO, IDNO},            // MB_YESNO
      {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
  };
  const UINT kind = type & MB_TYPEMASK;
  const UINT def = (type & MB_DEFMASK) >> 8;
  if (kind > 5 || def > 2) return IDOK;
  return buttons[kind][def];
}

PelkMessageBoxHook PelkSetMessageBoxHook(PelkMessageBoxHook hook) {
  std::swap(Hook(), hook);
  return hook;
}

const std::vector<PelkMessageBoxRecord>& PelkMessageBoxes() { return Records(); }

void PelkClearMessageBoxes() { Records().clear(); }

unsigned PelkBeepCount() { return BeepCount(); }

// A C function, so nothing is thrown out of it: when memory runs out the box
// is still shown on standard error, only not recorded.
extern "C" int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::fprintf(stderr, "%s\n", text ? text : "");
  std::fflush(stderr);
  try {
    PelkMessageBoxRecord record{owner, text ? text : "", caption ? caption : "", type};
    Records().push_back(record);
    if (Hook()) return Hook()(record);
  } catch (...) {
  }
  return PelkDefaultMessageBoxAnswer(type);
}

extern "C" BOOL MessageBeep(UINT) {
  ++BeepCount();
  return TRUE;
}
