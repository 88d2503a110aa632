/*
 * Loads message formats from resources, using the built-in text when one is empty or its
 * conversions differ.
 */
#include "cpubase/resource_format.h"

#include "framework/module_resource.h"

bool FormatHasConversions(const char* format, const char* conversions) {
  if (!format || !conversions) return false;
  const char* wanted = conversions;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    // Order matters and flags or widths fail: for "sd", "%s: %d%%" passes, but "%d %s" and "%5d"
    // do not.
    if (*p == '\0' || *wanted == '\0' || *p != *wanted) return false;
    ++wanted;
  }
  return *wanted == '\0';
}

CString LoadFormatString(unsigned id, const char* conversions, const char* builtIn) {
  CString text;
  {
    CQRINpModuleResource guard;
    if (!text.LoadString(id)) text.Empty();
  }
  if (text.IsEmpty() || !FormatHasConversions(text, conversions)) return CString(builtIn);
  return text;
}
