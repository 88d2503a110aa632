// The toolkit's exceptions: thrown as pointers (throw new CXxxException),
// caught as CException*, reported with ReportError and freed with Delete.
#pragma once

#include "afx/cobject.h"
#include "win/windef.h"
#include "win/winuser.h"

class PELK_PLATFORM_API CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
  // The message of the exception; FALSE when it has none.
  virtual BOOL GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext = nullptr) const;
  // Shows the message (or string nMessageID, or the toolkit's text for no
  // message) in a message box of the given type; answers the box's answer.
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
  void Delete();

 protected:
  BOOL m_bAutoDelete;
};

class PELK_PLATFORM_API CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)

 public:
  CSimpleException() = default;
  explicit CSimpleException(const char* message) : m_message(message) {}
  BOOL GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

 protected:
  const char* m_message = nullptr;
};

#define PELK_DECLARE_SIMPLE_EXCEPTION(name, text)          \
  class PELK_PLATFORM_API name : public CSimpleException { \
    DECLARE_DYNAMIC(name)                                  \
   public:                                                 \
    name() : CSimpleException(text) {}                     \
  };

PELK_DECLARE_SIMPLE_EXCEPTION(CMemoryException, "Out of memory.")
PELK_DECLARE_SIMPLE_EXCEPTION(CNotSupportedException, "An unsupported operation was attempted.")
PELK_DECLARE_SIMPLE_EXCEPTION(CInvalidArgException, "Encountered an improper argument.")
PELK_DECLARE_SIMPLE_EXCEPTION(CResourceException, "A required resource was unavailable.")

// A refused value in data exchange; the user has been told already.
class PELK_PLATFORM_API CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] PELK_PLATFORM_API void AfxThrowMemoryException();
[[noreturn]] PELK_PLATFORM_API void AfxThrowNotSupportedException();
[[noreturn]] PELK_PLATFORM_API void AfxThrowInvalidArgException();
[[noreturn]] PELK_PLATFORM_API void AfxThrowResourceException();
[[noreturn]] PELK_PLATFORM_API void AfxThrowUserException();

// Message boxes of the class layer: captioned with the application's name.
PELK_PLATFORM_API int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
PELK_PLATFORM_API int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = (UINT)-1);
// The application's name: the host executable's file name without its
// extension unless set.
PELK_PLATFORM_API const char* AfxGetAppName();
PELK_PLATFORM_API void PelkSetAppName(const char* name);
