// Reading a file with TinyXML, as the plug-in description file and the chip
// description file are read.
#pragma once

#include "afx/cstring.h"

class TiXmlDocument;

// Loads the file into doc. Anything but a regular file fails as a file that
// cannot be opened; a document nested deeper than the readers' limit is
// refused before TinyXML parses it. On failure error holds the text of
// TinyXmlErrorText and the answer is false.
bool LoadTinyXmlFile(TiXmlDocument& doc, const char* path, CString& error);
