/*
 * Answers which module holds a string or dialog. The current resource handle is tried first, then
 * the registered libraries from newest to oldest. An extension module fills its state with
 * AfxInitExtensionModule, registers by constructing a CDynLinkLibrary from it, and is dropped
 * again by AfxTermExtensionModule.
 */
#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "afx/afxdll.h"
#include "win/resources.h"
#include "win/winbase.h"

namespace {

HMODULE MainModule() {
  static const HMODULE main = reinterpret_cast<HMODULE>(dlopen(nullptr, RTLD_NOW));
  return main;
}

HINSTANCE& CurrentResource() {
  static HINSTANCE current = MainModule();
  return current;
}

// Never destroyed, as every process-wide table of the platform: a library's
// unload handler ends its registrations also when the process exits without
// finishing the plug-in, and the order of exit-time destructors across
// libraries is not ours to choose.
std::vector<CDynLinkLibrary*>& Libraries() {
  static auto* const list = new std::vector<CDynLinkLibrary*>;
  return *list;
}

// The main program is searched only while it is the current handle. System libraries and those
// without a resource handle are passed over; null means that no module has the resource.
template <typename Has>
HINSTANCE FindHandle(Has has) {
  if (has(CurrentResource())) return CurrentResource();
  for (CDynLinkLibrary* library : Libraries())
    if (!library->m_bSystem && library->m_hResource && has(library->m_hResource)) return library->m_hResource;
  return nullptr;
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (!module) return FALSE;
  // Must run before a CDynLinkLibrary is built from this state, because the constructor copies
  // both handles.
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  // Collected first, because each delete erases from the list being walked. The entries must
  // therefore come from new, and the state must be the very object they were built with.
  std::vector<CDynLinkLibrary*> mine;
  for (CDynLinkLibrary* library : Libraries())
    if (library->m_pState == &state) mine.push_back(library);
  for (CDynLinkLibrary* library : mine) delete library;
}

// A new registration goes to the head of the list, so it is searched first.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem), m_pState(&state) {
  Libraries().insert(Libraries().begin(), this);
}

// With no state attached, AfxTermExtensionModule never deletes this entry; its creator has to.
CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource), m_bSystem(FALSE), m_pState(nullptr) {
  Libraries().insert(Libraries().begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& list = Libraries();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

int PelkDynLinkLibraryCount() { return static_cast<int>(Libraries().size()); }

// Index 0 is the newest registration, so indices shift whenever a library is added.
CDynLinkLibrary* PelkDynLinkLibraryAt(int index) {
  if (index < 0 || index >= PelkDynLinkLibraryCount()) return nullptr;
  return Libraries()[static_cast<size_t>(index)];
}

HINSTANCE AfxGetResourceHandle() { return CurrentResource(); }

void AfxSetResourceHandle(HINSTANCE resource) { CurrentResource() = resource; }

HINSTANCE AfxGetInstanceHandle() { return MainModule(); }

HINSTANCE AfxFindStringResourceHandle(UINT id) {
  return FindHandle([id](HINSTANCE module) { return PelkFindString(module, id) != nullptr; });
}

HINSTANCE AfxFindDialogResourceHandle(UINT id) {
  return FindHandle([id](HINSTANCE module) { return PelkFindDialog(module, id) != nullptr; });
}

// The result points into the module's own table and is not a copy.
const PelkDialogTemplate* AfxFindDialogTemplate(UINT id) {
  HINSTANCE module = AfxFindDialogResourceHandle(id);
  return module ? PelkFindDialog(module, id) : nullptr;
}

HINSTANCE AfxLoadLibrary(LPCSTR fileName) { return LoadLibraryA(fileName); }

BOOL AfxFreeLibrary(HINSTANCE module) { return FreeLibrary(module); }
