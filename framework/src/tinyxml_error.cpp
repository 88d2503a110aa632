/*
 * Gives TinyXML failures one message layout, with the position taken from the document's error
 * state or passed in; a null path or message prints as empty.
 */
#include "framework/tinyxml_error.h"

#include <tinyxml.h>

CString TinyXmlErrorText(const TiXmlDocument& doc, const char* path) {
  return FormatTinyXmlError(path, doc.ErrorRow(), doc.ErrorCol(), doc.ErrorDesc());
}

CString FormatTinyXmlError(const char* path, long row, long column, const char* message) {
  CString text;
  text.Format("XMLException Error at file \"%s\", line %ld, column %ld\n   Message: %s", path ? path : "",
              row, column, message ? message : "");
  return text;
}
