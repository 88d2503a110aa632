// Class layer of the stand-in: window objects over the window table.
#pragma once

#include "afx/cstring.h"
#include "win/windows.h"

// A window object. While attached, its handle's messages reach WindowProc.
class PELK_PLATFORM_API CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd();

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }

  // Creates a window of the object's own class and attaches it.
  BOOL CreateEx(DWORD exStyle, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  virtual BOOL DestroyWindow();

  BOOL Attach(HWND hwnd);
  HWND Detach();

  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageA(m_hWnd, msg, wParam, lParam);
  }
  void SetWindowText(LPCSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
  void GetWindowText(CString& text) const;

  // The object attached to hwnd, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);

  // The window procedure of every attached object.
  static LRESULT CALLBACK_StandardProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static const char* const kWindowClassName;

 protected:
  virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);
  // Called after WM_NCDESTROY, once the object lost its window.
  virtual void PostNcDestroy() {}

 private:
  WNDPROC m_superProc = nullptr;
};

class PELK_PLATFORM_API CFrameWnd : public CWnd {
 public:
  CFrameWnd() = default;
  BOOL Create(LPCSTR title, const RECT& rect);
};
