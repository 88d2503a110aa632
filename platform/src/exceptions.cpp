/*
 * Defines the exception classes' message handling, the helpers that throw them and the message
 * boxes that report them. ReportError asks the exception for its text through GetErrorMessage,
 * then falls back to a string resource and finally to a fixed sentence. Message boxes take their
 * title from a shared application name, which is worked out on first use unless it is replaced.
 */
#include "afx/exceptions.h"

#include <cstring>
#include <string>

#include "afx/cstring.h"
#include "win/module.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

namespace {

const char kNoMessage[] = "No error message is available.";

std::string& AppName() {
  // The initializer runs once, on first use. A path "/opt/demo/tool.bin" gives "tool", while
  // ".tool" stays whole because its only dot comes first.
  static std::string name = [] {
    std::string path = PelkModulePath(nullptr);
    const size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
  }();
  return name;
}

}  // namespace

BOOL CException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (error && maxError > 0) error[0] = '\0';
  return FALSE;
}

// The messageId is used only when the exception supplies no text of its own.
int CException::ReportError(UINT type, UINT messageId) const {
  char text[512];
  if (GetErrorMessage(text, sizeof text)) return AfxMessageBox(text, type);
  if (messageId) return AfxMessageBox(messageId, type);
  return AfxMessageBox(kNoMessage, type);
}

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

BOOL CSimpleException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!error || maxError == 0) return FALSE;
  if (!m_message) {
    error[0] = '\0';
    return FALSE;
  }
  // strncpy adds no terminator when the text fills the space, so the last byte is set by hand.
  // With maxError 4, "abcdef" becomes "abc".
  std::strncpy(error, m_message, maxError - 1);
  error[maxError - 1] = '\0';
  return TRUE;
}

// These helpers throw pointers to heap objects, so a handler must catch by pointer and release the
// object through Delete.
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowUserException() { throw new CUserException; }

// The pointer refers to the shared string, so a later PelkSetAppName can invalidate it.
const char* AfxGetAppName() { return AppName().c_str(); }

void PelkSetAppName(const char* name) { AppName() = name ? name : ""; }

int AfxMessageBox(LPCSTR text, UINT type, UINT) { return MessageBoxA(nullptr, text, AfxGetAppName(), type); }

int AfxMessageBox(UINT promptId, UINT type, UINT) {
  CString text;
  text.LoadString(promptId);
  return AfxMessageBox(text.IsEmpty() ? kNoMessage : text.GetString(), type);
}
