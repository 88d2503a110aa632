// The user driver: acts on the interface as a person at the keyboard and
// mouse would, for tests and for the host command. Every action refuses a
// target that is no window, hidden or disabled (itself or any window that
// contains it), since a person could not reach it; it then answers false and
// Error() says why. Keys and clicks pass through the pre-translate walk of
// the target and its parents before the target gets them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "afx/afxwin.h"
#include "win/message_box.h"
#include "win/windows.h"

class PELK_PLATFORM_API PelkUser {
 public:
  // Why the target cannot be reached; empty when it can.
  static std::string Unreachable(HWND hwnd);

  // Moves the focus to the window (as Tab would; WM_KILLFOCUS to the old one).
  bool Focus(HWND hwnd);
  // Clicks into the edit when it has not the focus (the caret goes after its
  // text) and types each byte of the text as a character.
  bool Type(HWND edit, const std::string& text);
  // Selects the edit's whole text and types the new text over it.
  bool ReplaceText(HWND edit, const std::string& text);
  // Puts the text on the clipboard and presses Ctrl+V in the edit.
  bool Paste(HWND edit, const std::string& text);
  // Presses a key in the window (focusing it first): WM_KEYDOWN, then the
  // character of Enter, Escape, Backspace, Tab or Space unless the key was
  // eaten, then WM_KEYUP.
  bool PressKey(HWND hwnd, UINT key);
  // Presses a key in the window that has the focus.
  bool PressKey(UINT key);
  // Clicks a button (or any window): WM_LBUTTONDOWN and WM_LBUTTONUP.
  bool Click(HWND hwnd);
  bool Click(CWnd* parent, int id) { return Click(parent ? ::GetDlgItem(parent->m_hWnd, id) : nullptr); }
  // Picks a combo-box item by position or by its exact text.
  bool PickComboItem(HWND combo, int index);
  bool PickComboItem(HWND combo, const std::string& text);
  // Clicks the up or down arrow of an up-down control.
  bool ClickSpin(HWND upDown, bool up);
  // Clicks or double-clicks a list-view row; -1 is the empty space below the rows.
  bool ClickListRow(HWND list, int row);
  bool DoubleClickListRow(HWND list, int row);
  // Clicks tab index of a tab control or of a property sheet's tab control.
  bool SwitchTab(HWND tabOrSheet, int index);
  // Holds the Ctrl key down (or lets it go).
  void HoldCtrl(bool down);

  const std::string& Error() const { return m_error; }

 private:
  bool Check(HWND hwnd);
  void Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  std::string m_error;
};

// Answers every modal dialog while it lives: the function runs inside
// DoModal with the live dialog and ends it (a dialog it leaves open ends with
// IDCANCEL).
class PELK_PLATFORM_API PelkModalAnswer {
 public:
  explicit PelkModalAnswer(std::function<void(CDialog&)> answer);
  ~PelkModalAnswer();
  PelkModalAnswer(const PelkModalAnswer&) = delete;
  PelkModalAnswer& operator=(const PelkModalAnswer&) = delete;
  int Count() const { return *m_count; }

 private:
  PelkModalDialogHook m_previous;
  std::shared_ptr<int> m_count;
};

// Answers every message box with the button while it lives.
class PELK_PLATFORM_API PelkMessageBoxAnswer {
 public:
  explicit PelkMessageBoxAnswer(int answer);
  ~PelkMessageBoxAnswer();
  PelkMessageBoxAnswer(const PelkMessageBoxAnswer&) = delete;
  PelkMessageBoxAnswer& operator=(const PelkMessageBoxAnswer&) = delete;

 private:
  PelkMessageBoxHook m_previous;
};

// The window and its descendants as text, one window a line, indented by
// depth: class, id, quoted text, then hidden / disabled / focus, and the
// control's state (check, sel, items, rows, tabs, pos).
PELK_PLATFORM_API std::string PelkDumpWindowTree(HWND root);
