// The error text of the TinyXML readers (plug-in and chip description files).
#pragma once

#include "afx/cstring.h"

class TiXmlDocument;

// XMLException Error at file "<path>", line <r>, column <c>\n   Message: <m>
// TinyXML counts rows and columns from 1 and answers 0 for an error without a
// place in the text (a file that cannot be opened), so both go as they are.
CString TinyXmlErrorText(const TiXmlDocument& doc, const char* path);

// The same text for an error the readers find themselves.
CString FormatTinyXmlError(const char* path, long row, long column, const char* message);
