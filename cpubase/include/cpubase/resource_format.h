// Format strings that come from a resource module. A satellite library is an
// outside file, so its text is used as a format only when its conversions are
// exactly the ones the caller supplies.
#pragma once

#include "afx/cstring.h"

// True when format holds exactly the conversions listed in conversions, in
// that order (one letter each, e.g. "ss" for two "%s"), with "%%" allowed
// anywhere and no flags, widths or other conversions.
bool FormatHasConversions(const char* format, const char* conversions);

// String id from the resource module (under the resource guard) when it is a
// safe format for conversions; otherwise the built-in text.
CString LoadFormatString(unsigned id, const char* conversions, const char* builtIn);
