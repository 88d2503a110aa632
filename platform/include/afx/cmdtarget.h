// Command targets and message maps. A map entry holds a thunk that calls the
// class's handler with the message's arguments, and the handler's member
// pointer (handed out through AFX_CMDHANDLERINFO).
#pragma once

#include <cstring>

#include "afx/cobject.h"
#include "afx/cstring.h"
#include "win/windef.h"
#include "win/winuser.h"

class CCmdTarget;
class CCmdUI;
// Only declared here, yet ON_WM_SETFOCUS and ON_WM_KILLFOCUS expand to CWnd::FromHandle, so a
// source file that uses them needs the full class first.
class CWnd;
struct AFX_MSGMAP_ENTRY;

typedef void (CCmdTarget::*AFX_PMSG)();
// Gives handlers of different signatures one common call. extra is a CCmdUI for update entries and
// an AFX_NOTIFY for notification entries; the thunk casts it without a check, so the caller must
// pass the kind that fits the entry.
typedef LRESULT (*PelkMsgThunk)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam, void* extra);

// One row of a message map. The entry macros and the closing row fill it by position, so a field
// added, dropped or moved here has to change in them too.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message; WM_COMMAND or WM_NOTIFY for command and notification entries
  UINT nCode;     // command or notification code (16 bits for WM_NOTIFY entries)
  UINT nID;       // first control or command identifier
  UINT nLastID;   // last identifier of a range
  // A pointer because such a number is known only at run time: the static table keeps the
  // variable's address, not its value. Null in other entries.
  const UINT* pRegisteredMessage;  // ON_REGISTERED_MESSAGE: the variable that holds the message
  PelkMsgThunk pfnThunk;
  AFX_PMSG pfn;
};

// One class's rows plus the way to its base class. The link is a function, so the base map is not
// needed until a search gets that far. No row count is kept; an all-zero row marks the end.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_PMSG pmf;
};

// The extra argument of a WM_NOTIFY command: where the result goes.
struct AFX_NOTIFY {
  // The thunk itself returns 0 for notifications, so a handler's answer leaves through this
  // pointer.
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// BN_CLICKED is 0 as well, so ON_COMMAND and ON_BN_CLICKED for one identifier make rows that match
// the same call.
#define CN_COMMAND 0
// All bits set, a value no 16-bit notification code can take, so update rows do not mix with
// command rows of the same identifier.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// Base of the objects that handle commands and messages. GetMessageMap is virtual and so gives the
// map of the object's real class, while the static GetThisMessageMap gives one class's own map
// without an object, which is what the base link of a derived class's map needs.
class PELK_PLATFORM_API CCmdTarget : public CObject {
 public:
  CCmdTarget() = default;
  static CRuntimeClass* GetThisClass();
  CRuntimeClass* GetRuntimeClass() const override;

  // Looks the command up in the message maps, most derived class first.
  // nCode: a WM_COMMAND notification code, CN_UPDATE_COMMAND_UI, or
  // MAKELONG(notification, WM_NOTIFY). With handlerInfo, fills it and answers
  // TRUE without calling the handler; FALSE when no entry matches.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // The first entry for a window message (registered messages included).
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;
};

// The argument of an update handler. Enable and SetCheck only record the state in the fields,
// where the sender can read it afterwards; a derived class can override them to act at once.
class PELK_PLATFORM_API CCmdUI {
 public:
  UINT m_nID = 0;
  BOOL m_bEnabled = TRUE;
  int m_nCheck = 0;
  CString* m_pText = nullptr;
  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL on = TRUE) { m_bEnabled = on; }
  virtual void SetCheck(int check = 1) { m_nCheck = check; }
};

// Leaves the class in its protected section, so members declared after it need their own access
// specifier to be public.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// Opens a function body and an array that END_MESSAGE_MAP closes. Entries between the two take no
// commas, since each brings its own. ThisClass and TheBaseClass are names the other macros rely
// on; a map without entries does not use ThisClass.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// The all-zero row ends the table and keeps the array from being empty when a map has no entries.
// Storing the base function's address, without calling it, avoids any dependence on which map is
// set up first.
#define END_MESSAGE_MAP()                                                                       \
  { 0, 0, 0, 0, nullptr, nullptr, nullptr }                                                     \
  }                                                                                             \
  ;                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                           \
  }

// The handler's member pointer as AFX_PMSG (the same representation for the
// single-inheritance classes of the maps); only handlers of the form void f()
// may be called through it.
template <typename F>
AFX_PMSG PelkToPmsg(F memberFunction) {
  // Some compilers size a member pointer by the class's inheritance; a larger one would lose part
  // of itself in the copy below, so it fails to compile instead.
  static_assert(sizeof(F) == sizeof(AFX_PMSG), "member pointer of another size");
  AFX_PMSG pmsg;
  std::memcpy(&pmsg, &memberFunction, sizeof pmsg);
  return pmsg;
}
// The handler's name must not be overloaded, or F cannot be deduced. Expanding inside a member
// function lets private handlers be named.
#define PELK_PMSG(memberFxn) PelkToPmsg(&ThisClass::memberFxn)
// The lambda captures nothing and so converts to PelkMsgThunk. The static_cast is unchecked: the
// target must be a ThisClass or derived from it. The body has to return a value itself, and being
// one macro argument, it may hold commas only inside parentheses.
#define PELK_THUNK(body)                                                                              \
  [](CCmdTarget* pelkTarget, UINT pelkId, WPARAM wParam, LPARAM lParam, void* pelkExtra) -> LRESULT { \
    (void)pelkId;                                                                                     \
    (void)wParam;                                                                                     \
    (void)lParam;                                                                                     \
    (void)pelkExtra;                                                                                  \
    auto* self = static_cast<ThisClass*>(pelkTarget);                                                 \
    body                                                                                              \
  }

// Commands and control notifications: void f(), ranges void f(UINT id).
#define ON_CONTROL(code, id, memberFxn)                                                         \
  {                                                                                             \
    WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
        PELK_THUNK(self->memberFxn(); return 0;), PELK_PMSG(memberFxn)                          \
  }                                                                                             \
  ,
#define ON_COMMAND(id, memberFxn) ON_CONTROL(CN_COMMAND, id, memberFxn)
// The thunk passes on the identifier it was called with, so one handler can tell its controls
// apart: in a range of 100 to 103, control 102 calls f(102).
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                               \
  {                                                                                                 \
    WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr, \
        PELK_THUNK(self->memberFxn(pelkId); return 0;), PELK_PMSG(memberFxn)                        \
  }                                                                                                 \
  ,
#define ON_COMMAND_RANGE(id, idLast, memberFxn) ON_CONTROL_RANGE(CN_COMMAND, id, idLast, memberFxn)
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                           \
  {                                                                                                   \
    WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id), static_cast<UINT>(id), nullptr,          \
        PELK_THUNK(self->memberFxn(static_cast<CCmdUI*>(pelkExtra)); return 0;), PELK_PMSG(memberFxn) \
  }                                                                                                   \
  ,
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)

// Notifications: void f(NMHDR*, LRESULT*); ranges void f(UINT id, NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                                    \
  {                                                                                                       \
    WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), static_cast<UINT>(id),  \
        nullptr,                                                                                          \
        PELK_THUNK(auto* n = static_cast<AFX_NOTIFY*>(pelkExtra); self->memberFxn(n->pNMHDR, n->pResult); \
                   return 0;),                                                                            \
        PELK_PMSG(memberFxn)                                                                              \
  }                                                                                                       \
  ,
// The code is cut to 16 bits because OnCmdMsg gets it in the low half of nCode. Notification codes
// are negative numbers held unsigned: NM_CLICK, which is -2, is stored as 0xFFFE.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                         \
  {                                                                                                          \
    WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), static_cast<UINT>(idLast), \
        nullptr,                                                                                             \
        PELK_THUNK(auto* n = static_cast<AFX_NOTIFY*>(pelkExtra);                                            \
                   self->memberFxn(pelkId, n->pNMHDR, n->pResult); return 0;),                               \
        PELK_PMSG(memberFxn)                                                                                 \
  }                                                                                                          \
  ,

// Window messages: LRESULT f(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                 \
  {                                                                                                    \
    static_cast<UINT>(message), 0, 0, 0, nullptr, PELK_THUNK(return self->memberFxn(wParam, lParam);), \
        PELK_PMSG(memberFxn)                                                                           \
  }                                                                                                    \
  ,
// The message field is the same 0xC000 in each of these rows, so only the pointer tells them
// apart. The static table keeps the variable's address, so the variable must live as long as the
// map is used.
#define ON_REGISTERED_MESSAGE(messageVariable, memberFxn)                                     \
  {                                                                                           \
    0xC000, 0, 0, 0, &(messageVariable), PELK_THUNK(return self->memberFxn(wParam, lParam);), \
        PELK_PMSG(memberFxn)                                                                  \
  }                                                                                           \
  ,

// The usual window-message handlers, with their conventional signatures.
#define PELK_ON_WM(message, memberFxn, call) \
  {message, 0, 0, 0, nullptr, PELK_THUNK(call), PELK_PMSG(memberFxn)},
// The handler's result is passed on, unlike that of the void handlers below, because -1 from
// WM_CREATE stops the window from being created.
#define ON_WM_CREATE() \
  PELK_ON_WM(WM_CREATE, OnCreate, return self->OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam));)
#define ON_WM_DESTROY() PELK_ON_WM(WM_DESTROY, OnDestroy, self->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() PELK_ON_WM(WM_NCDESTROY, OnNcDestroy, self->OnNcDestroy(); return 0;)
#define ON_WM_CHAR()                                                                                   \
  PELK_ON_WM(WM_CHAR, OnChar, self->OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); \
             return 0;)
#define ON_WM_KEYDOWN()                                                                  \
  PELK_ON_WM(WM_KEYDOWN, OnKeyDown,                                                      \
             self->OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); \
             return 0;)
// wParam is the window that loses the focus, and can be null; for ON_WM_KILLFOCUS it is the one
// that gains it.
#define ON_WM_SETFOCUS()                                                                                  \
  PELK_ON_WM(WM_SETFOCUS, OnSetFocus, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
             return 0;)
#define ON_WM_KILLFOCUS()                                                                                    \
  PELK_ON_WM(WM_KILLFOCUS, OnKillFocus, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
             return 0;)
// Each half of lParam goes through short, so 0xFFFF arrives as -1 and not as 65535.
#define ON_WM_SIZE()                                                                     \
  PELK_ON_WM(WM_SIZE, OnSize,                                                            \
             self->OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), \
                          static_cast<short>(HIWORD(lParam)));                           \
             return 0;)
// The handler gets the sender's own structure, so a change it makes to position or size takes
// effect.
#define ON_WM_WINDOWPOSCHANGING()                                             \
  PELK_ON_WM(WM_WINDOWPOSCHANGING, OnWindowPosChanging,                       \
             self->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); \
             return 0;)
#define ON_WM_SHOWWINDOW()                                                             \
  PELK_ON_WM(WM_SHOWWINDOW, OnShowWindow,                                              \
             self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); \
             return 0;)
#define ON_WM_ENABLE() PELK_ON_WM(WM_ENABLE, OnEnable, self->OnEnable(static_cast<BOOL>(wParam)); return 0;)
#define ON_WM_INITDIALOG_PELK() \
  PELK_ON_WM(WM_INITDIALOG, HandleInitDialog, return self->HandleInitDialog(wParam, lParam);)
