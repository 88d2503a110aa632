/*
 * Answers run-time class questions and finds message handlers, both by walking from a class to its
 * bases. Each step calls a getter for the next base, and a null getter or a null answer ends the
 * walk. Message lookups start at GetMessageMap and stop at the first match, so a derived class's
 * entry hides its base's.
 */
#include <new>

#include "afx/cmdtarget.h"

CObject* CRuntimeClass::CreateObject() const {
  // A class without a factory and a failed allocation both answer null; other exceptions reach the
  // caller.
  if (!m_pfnCreateObject) return nullptr;
  try {
    return m_pfnCreateObject();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
    if (c == base) return TRUE;
  return FALSE;
}

CRuntimeClass* CObject::GetThisClass() {
  static CRuntimeClass runtimeClass{"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
  return &runtimeClass;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

PELK_IMPLEMENT_RUNTIMECLASS(CCmdTarget, CObject, nullptr)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The null pfnThunk ends the entry loops.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
  // These two need an identifier and code to match, which OnCmdMsg checks.
  if (message == WM_COMMAND || message == WM_NOTIFY) return nullptr;
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnThunk; ++entry) {
      if (entry->pRegisteredMessage) {
        // The number is read at lookup time; 0 never matches a registered entry.
        if (*entry->pRegisteredMessage == message && message != 0) return entry;
      } else if (entry->nMessage == message) {
        return entry;
      }
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  UINT message = WM_COMMAND;
  UINT code = static_cast<UINT>(nCode);
  // Other codes may carry a message in the high word: 0x004E0005 means WM_NOTIFY with code 5,
  // while plain 5 means WM_COMMAND.
  if (code != CN_UPDATE_COMMAND_UI) {
    message = HIWORD(code);
    code = LOWORD(code);
    if (message == 0) message = WM_COMMAND;
  }
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnThunk; ++entry) {
      if (entry->pRegisteredMessage || entry->nMessage != message || entry->nCode != code) continue;
      if (nID < entry->nID || nID > entry->nLastID) continue;
      // With pHandlerInfo the handler is only reported, not run.
      if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = entry->pfn;
        return TRUE;
      }
      entry->pfnThunk(this, nID, 0, 0, pExtra);
      return TRUE;
    }
  }
  return FALSE;
}
