// The dialog class and the instantiation of dialog templates.
#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

// A defaultId of 0 means that no DM_SETDEFID has named a button, and DM_GETDEFID then searches the
// children.
struct DialogState : ControlState {
  int defaultId = 0;
};

LRESULT CALLBACK_DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (!w->control) w->control = std::make_unique<DialogState>();
  auto& s = static_cast<DialogState&>(*w->control);
  switch (msg) {
    case DM_GETDEFID:
      // An id set by DM_SETDEFID wins over the button styles. The id goes in the low word and
      // DC_HASDEFID in the high word, which PelkDefaultButtonId takes apart again.
      if (s.defaultId) return MAKELONG(s.defaultId, DC_HASDEFID);
      for (HWND child : ChildrenOf(hwnd)) {
        Window* c = FindWindowRecord(child);
        if (c->className == WC_BUTTONA && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
          return MAKELONG(c->id, DC_HASDEFID);
      }
      // A zero high word tells the caller that there is no default button.
      return 0;
    case DM_SETDEFID:
      s.defaultId = static_cast<int>(wParam);
      return TRUE;
    case WM_CLOSE:
      // Closing acts like a click on Cancel. The dialog is not destroyed here; that is left to
      // whoever handles WM_COMMAND.
      SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case WM_INITDIALOG:
      return TRUE;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

// Maps the two corners rather than the size, so callers get width and height back as right - left
// and bottom - top.
RECT DialogUnits(int x, int y, int cx, int cy) {
  RECT r{x, y, x + cx, y + cy};
  MapDialogRect(nullptr, &r);
  return r;
}

}  // namespace

void RegisterDialogClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_DialogProc, WC_DIALOG_PELK};
  PelkRegisterClass(&wc);
}

}  // namespace pelk

extern "C" {

// Returns null for a null template, when the dialog or one of its items cannot be created, and
// when the dialog is destroyed while it is being initialised or shown.
HWND PelkCreateDialogFromTemplate(const PelkDialogTemplate* dialogTemplate, HWND parent, LPARAM initParam,
                                  const PelkDialogOverrides* overrides) {
  if (!dialogTemplate) return nullptr;
  DWORD style = dialogTemplate->style;
  DWORD exStyle = dialogTemplate->exStyle;
  RECT rect = pelk::DialogUnits(dialogTemplate->x, dialogTemplate->y, dialogTemplate->cx, dialogTemplate->cy);
  int id = 0;
  if (overrides) {
    // Removal comes first, so a bit named in both removeStyle and addStyle ends up set.
    style = (style & ~overrides->removeStyle) | overrides->addStyle;
    exStyle |= overrides->addExStyle;
    // Replaces the mapped rectangle as it stands, without a conversion from dialog units.
    if (overrides->useRect) rect = overrides->rect;
    id = overrides->id;
  }
  // The dialog is shown only once its items exist.
  const bool visible = (style & WS_VISIBLE) != 0;
  style &= ~static_cast<DWORD>(WS_VISIBLE);
  HWND dialog = CreateWindowExA(exStyle, WC_DIALOG_PELK, dialogTemplate->caption, style, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  if (!dialog) return nullptr;
  for (size_t i = 0; i < dialogTemplate->itemCount; ++i) {
    const PelkDialogItem& item = dialogTemplate->items[i];
    const RECT r = pelk::DialogUnits(item.x, item.y, item.cx, item.cy);
    HWND control = CreateWindowExA(item.exStyle, item.className, item.text, item.style | WS_CHILD, r.left,
                                   r.top, r.right - r.left, r.bottom - r.top, dialog,
                                   reinterpret_cast<HMENU>(static_cast<intptr_t>(item.id)), nullptr, nullptr);
    if (!control) {
      // One failed item gives up the whole dialog, so the caller never gets a partly filled one.
      DestroyWindow(dialog);
      return nullptr;
    }
  }
  // Sent after the last item is created, so a handler can find every control, and before the
  // dialog is shown.
  SendMessageA(dialog, WM_INITDIALOG, 0, initParam);
  // The WM_INITDIALOG handler may already have destroyed the dialog, hence the test here and again
  // on return.
  if (visible && IsWindow(dialog)) ShowWindow(dialog, SW_SHOW);
  return IsWindow(dialog) ? dialog : nullptr;
}

int PelkDefaultButtonId(HWND dialog) {
  const LRESULT answer = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK;
}

}  // extern "C"
