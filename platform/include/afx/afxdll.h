// The resource state shared by the host and every library: the current
// resource handle, the extension-module records and the list of registered
// extension libraries, searched in that order for dialogs and strings.
#pragma once

#include "win/windef.h"

struct PelkDialogTemplate;

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
};

// Keeps the library's handle as module and resource handle; FALSE for a null
// handle.
PELK_PLATFORM_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Ends every CDynLinkLibrary made for the record (all of them with bAll).
PELK_PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// A library registered with the resource search. Made with new; ends with
// AfxTermExtensionModule of its record, or when deleted.
class PELK_PLATFORM_API CDynLinkLibrary {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
  virtual ~CDynLinkLibrary();
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
  AFX_EXTENSION_MODULE* m_pState;
};

// The registered libraries, newest first (the order of the search).
PELK_PLATFORM_API int PelkDynLinkLibraryCount();
PELK_PLATFORM_API CDynLinkLibrary* PelkDynLinkLibraryAt(int index);

// The current resource handle; at start the host executable's module.
PELK_PLATFORM_API HINSTANCE AfxGetResourceHandle();
PELK_PLATFORM_API void AfxSetResourceHandle(HINSTANCE resource);
PELK_PLATFORM_API HINSTANCE AfxGetInstanceHandle();

// Where a string or a dialog is found: the current resource handle first,
// then the registered libraries that are not system libraries (their resource
// handles), newest first; null when none has it.
PELK_PLATFORM_API HINSTANCE AfxFindStringResourceHandle(UINT id);
PELK_PLATFORM_API HINSTANCE AfxFindDialogResourceHandle(UINT id);
PELK_PLATFORM_API const PelkDialogTemplate* AfxFindDialogTemplate(UINT id);

PELK_PLATFORM_API HINSTANCE AfxLoadLibrary(LPCSTR fileName);
PELK_PLATFORM_API BOOL AfxFreeLibrary(HINSTANCE module);
