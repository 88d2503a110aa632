#include <map>

#include "afx/afxwin.h"
#include "platform_internal.h"

namespace {

std::map<HWND, CWnd*>& PermanentMap() {
  static std::map<HWND, CWnd*> map;
  return map;
}

bool RegisterStandardClass() {
  static const bool registered = [] {
    PELK_WNDCLASSA wc{0, &DefWindowProcA, CWnd::kWindowClassName};
    return PelkRegisterClass(&wc) == TRUE;
  }();
  return registered;
}

}  // namespace

const char* const CWnd::kWindowClassName = "AfxWnd";

CWnd::~CWnd() {
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    ::DestroyWindow(m_hWnd);
  }
  if (m_hWnd) PermanentMap().erase(m_hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  auto& map = PermanentMap();
  auto it = map.find(hwnd);
  return it == map.end() ? nullptr : it->second;
}

BOOL CWnd::Attach(HWND hwnd) {
  if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
  m_hWnd = hwnd;
  PermanentMap()[hwnd] = this;
  m_superProc = PelkSetWindowProc(hwnd, &CWnd::CALLBACK_StandardProc);
  if (m_superProc == &CWnd::CALLBACK_StandardProc) m_superProc = &DefWindowProcA;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd) {
    PermanentMap().erase(hwnd);
    if (::IsWindow(hwnd) && m_superProc) PelkSetWindowProc(hwnd, m_superProc);
  }
  m_hWnd = nullptr;
  m_superProc = nullptr;
  return hwnd;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (m_hWnd || !RegisterStandardClass()) return FALSE;
  HWND hwnd = ::CreateWindowExA(exStyle, kWindowClassName, windowName, style, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top,
                                parent ? parent->GetSafeHwnd() : nullptr,
                                reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
  if (!hwnd) return FALSE;
  return Attach(hwnd);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

void CWnd::GetWindowText(CString& text) const {
  const LRESULT length = ::SendMessageA(m_hWnd, WM_GETTEXTLENGTH, 0, 0);
  char* buffer = text.GetBuffer(static_cast<int>(length) + 1);
  ::SendMessageA(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(length) + 1, reinterpret_cast<LPARAM>(buffer));
  text.ReleaseBuffer();
}

LRESULT CWnd::Default(UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = m_superProc ? m_superProc : &DefWindowProcA;
  return proc(m_hWnd, msg, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) { return Default(msg, wParam, lParam); }

LRESULT CWnd::CALLBACK_StandardProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  CWnd* object = FromHandlePermanent(hwnd);
  if (!object) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const LRESULT result = object->WindowProc(msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    object->Detach();
    object->PostNcDestroy();
  }
  return result;
}

BOOL CFrameWnd::Create(LPCSTR title, const RECT& rect) {
  return CreateEx(0, title, WS_OVERLAPPED | WS_VISIBLE, rect, nullptr, 0);
}
