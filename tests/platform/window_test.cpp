/*
 * Checks the basic window rules: destruction order, handle lifetime, focus, child order and
 * geometry. TracedWnd writes the messages of its own destruction to a shared event list, which the
 * destruction test compares as a whole. The other tests create windows directly or through a
 * recording parent and query their state after each change. Focus is shared by all windows, so the
 * tests that depend on it set it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "recording_parent.h"

namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Records its destruction messages and the moment it loses its window.
class TracedWnd : public CWnd {
 public:
  explicit TracedWnd(std::string name, bool deleteSelf = false)
      : m_name(std::move(name)), m_deleteSelf(deleteSelf) {}
  // A null parent gives a top-level window, any other a child with id 1; both are visible, so they
  // can take the focus.
  bool Make(CWnd* parent) {
    return CreateEx(0, m_name.c_str(), (parent ? WS_CHILD : WS_OVERLAPPED) | WS_VISIBLE, CRect(0, 0, 10, 10),
                    parent, 1) != FALSE;
  }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // The events are recorded before the base class handles the message, which is why "ncdestroy"
    // stands ahead of the "post" that handling it leads to.
    if (msg == WM_DESTROY) Events().push_back(m_name + ":destroy");
    if (msg == WM_NCDESTROY) Events().push_back(m_name + ":ncdestroy");
    if (msg == WM_KILLFOCUS) Events().push_back(m_name + ":killfocus");
    return CWnd::WindowProc(msg, wParam, lParam);
  }
  void PostNcDestroy() override {
    // The suffix appears if the handle is still attached. The expected list has plain "post", so
    // the object must have lost its window by then.
    Events().push_back(m_name + ":post" + (m_hWnd ? "-attached" : ""));
    // Only for objects made with new, and last, since no member may be read afterwards.
    if (m_deleteSelf) delete this;
  }

 private:
  std::string m_name;
  bool m_deleteSelf;
};

// WM_DESTROY reaches a parent before its children, WM_NCDESTROY the children before their parent.
// The focused grandchild loses the focus before either begins.
TEST(WindowTest, DestroyGoesDownWithDestroyAndUpWithNcDestroy) {
  Events().clear();
  TracedWnd top("top");
  ASSERT_TRUE(top.Make(nullptr));
  auto* child = new TracedWnd("child", true);
  ASSERT_TRUE(child->Make(&top));
  TracedWnd grandchild("grandchild");
  ASSERT_TRUE(grandchild.Make(child));
  // Kept aside because the child object deletes itself during the destruction, after which its
  // m_hWnd cannot be read.
  HWND childHandle = child->m_hWnd;
  SetFocus(grandchild);
  ASSERT_TRUE(top.DestroyWindow());
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"grandchild:killfocus", "top:destroy", "child:destroy",
                                      "grandchild:destroy", "grandchild:ncdestroy", "grandchild:post",
                                      "child:ncdestroy", "child:post", "top:ncdestroy", "top:post"}));
  EXPECT_EQ(top.m_hWnd, nullptr);
  EXPECT_EQ(grandchild.m_hWnd, nullptr);
  EXPECT_FALSE(IsWindow(childHandle));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(SendMessageA(childHandle, WM_GETTEXTLENGTH, 0, 0), 0) << "a dead handle answers 0";
}

// The second window has the same class, parent and id as the first, so a stale handle could most
// easily come alive again here.
TEST(WindowTest, HandlesAreNeverReused) {
  RecordingParent parent;
  HWND first = parent.Child(WC_STATICA, 0, 1);
  DestroyWindow(first);
  HWND second = parent.Child(WC_STATICA, 0, 1);
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(DestroyWindow(first));
}

TEST(WindowTest, ObjectDestructorDestroysItsWindow) {
  HWND hwnd = nullptr;
  {
    TracedWnd wnd("scoped");
    ASSERT_TRUE(wnd.Make(nullptr));
    hwnd = wnd.m_hWnd;
  }
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST(WindowTest, HidingDisablingOrDestroyingTheFocusTakesItAway) {
  RecordingParent parent;
  HWND group = parent.Child(WC_STATICA, 0, 1);
  HWND edit = ::CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, group,
                                reinterpret_cast<HMENU>(5), nullptr, nullptr);
  HWND other = parent.Child(WC_EDITA, 0, 6);
  // Destroying comes last, because the loop can undo hiding and disabling but cannot bring the
  // edit back.
  struct Step {
    const char* what;
    void (*act)(HWND group, HWND edit);
  } steps[] = {
      {"hide the container", [](HWND g, HWND) { ShowWindow(g, SW_HIDE); }},
      {"disable the edit", [](HWND, HWND e) { EnableWindow(e, FALSE); }},
      {"destroy the edit", [](HWND, HWND e) { DestroyWindow(e); }},
  };
  for (const Step& step : steps) {
    ShowWindow(group, SW_SHOW);
    EnableWindow(edit, TRUE);
    SetFocus(edit);
    parent.log.clear();
    step.act(group, edit);
    // Hiding the group takes the focus from the edit inside it, though the edit itself was not
    // hidden.
    EXPECT_EQ(GetFocus(), nullptr) << step.what;
    // Moves the focus outside the group, which the check after the loop relies on.
    SetFocus(other);
  }
  // Hiding something else leaves the focus.
  ShowWindow(group, SW_HIDE);
  EXPECT_EQ(GetFocus(), other);
  SetFocus(nullptr);
}

TEST(WindowTest, ChildOrderIdsAndVisibility) {
  RecordingParent parent;
  HWND a = parent.Child(WC_STATICA, 0, 7);
  HWND b = parent.Child(WC_STATICA, 0, 7);
  HWND c = parent.Child(WC_STATICA, 0, 8);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetDlgItem(parent, 7), a) << "duplicate ids: the first in z-order";
  // The lookup follows the changed id at once: a is now 9, so the next window with id 7 is b.
  SetWindowLongA(a, GWL_ID, 9);
  EXPECT_EQ(GetDlgItem(parent, 7), b);
  EXPECT_EQ(GetDlgCtrlID(a), 9);
  ShowWindow(parent, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(c)) << "a hidden parent hides its children";
  ShowWindow(parent, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(c));
  EXPECT_EQ(EnableWindow(c, FALSE), FALSE) << "answers whether it was disabled";
  EXPECT_EQ(EnableWindow(c, FALSE), TRUE);
}

TEST(WindowTest, GeometryInScreenAndClientCoordinates) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(WS_EX_CLIENTEDGE, "frame", WS_OVERLAPPED, CRect(100, 50, 500, 350), nullptr, 0));
  CRect client;
  frame.GetClientRect(&client);
  // The outer size is 400 by 300, and 2 pixels on both sides leave 396 by 296.
  EXPECT_EQ(client, CRect(0, 0, 396, 296)) << "a client edge is 2 pixels";
  CWnd child;
  ASSERT_TRUE(child.CreateEx(0, "child", WS_CHILD | WS_BORDER, CRect(10, 20, 110, 70), &frame, 1));
  CRect rect;
  child.GetWindowRect(&rect);
  // Left is 100 + 2 + 10 = 112 and top is 50 + 2 + 20 = 72: frame position, edge, then the child's
  // place in the client area. The child's own border does not change its outer rectangle.
  EXPECT_EQ(rect, CRect(112, 72, 212, 122));
  frame.ScreenToClient(&rect);
  EXPECT_EQ(rect, CRect(10, 20, 110, 70));
  // A child is positioned in its parent's client coordinates, so rect had to be converted first.
  // SWP_NOZORDER makes the null insert-after handle irrelevant.
  child.SetWindowPos(nullptr, rect.left - 7, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
  child.GetWindowRect(&rect);
  frame.ScreenToClient(&rect);
  EXPECT_EQ(rect, CRect(3, 20, 103, 70));
  RECT units{0, 0, 4, 8};
  MapDialogRect(nullptr, &units);
  // Dialog units are quarters of the base width and eighths of the base height, so 4 by 8 units
  // give the base size itself, 6 by 13 pixels.
  EXPECT_EQ(CRect(units), CRect(0, 0, 6, 13));
}

}  // namespace
