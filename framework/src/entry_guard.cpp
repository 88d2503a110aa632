#include "framework/entry_guard.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "afx/exceptions.h"
#include "framework/host_queries.h"
#include "win/windows.h"

namespace {

void CopyText(char* text, unsigned size, const char* from) { std::snprintf(text, size, "%s", from); }

}  // namespace

void DescribeCurrentException(char* text, unsigned size) noexcept {
  if (!text || size == 0) return;
  try {
    throw;
  } catch (const std::bad_alloc&) {
    CopyText(text, size, "out of memory");
  } catch (const std::exception& e) {
    CopyText(text, size, e.what());
  } catch (CException* e) {
    // The toolkit's exceptions come as pointers and are freed by the catcher.
    if (!e->GetErrorMessage(text, size)) CopyText(text, size, "the toolkit raised an exception");
    e->Delete();
  } catch (...) {
    CopyText(text, size, "an unknown exception");
  }
}

void ReportEntryFailure(const char* entry, EntryReport report) noexcept {
  // Fixed buffers: the failure may be that memory ran out.
  char reason[256];
  DescribeCurrentException(reason, sizeof reason);
  char text[400];
  std::snprintf(text, sizeof text, "%s failed: %s", entry ? entry : "an entry", reason);
  try {
    if (report == EntryReport::Log) {
      const QRINpLogRecord record{QRINP_LOG_ERROR, 0, static_cast<int32_t>(std::strlen(text)), text};
      SendLogToHost(&record);
    } else {
      ::MessageBoxA(nullptr, text, nullptr, MB_ICONERROR);
    }
  } catch (...) {
    // Telling the user failed as well; the entry still gives its answer.
  }
}
