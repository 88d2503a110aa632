#include "framework/tinyxml_error.h"

#include <tinyxml.h>

CString TinyXmlErrorText(const TiXmlDocument& doc, const char* path) {
  CString text;
  text.Format("XMLException Error at file \"%s\", line %d, column %d\n   Message: %s", path ? path : "",
              doc.ErrorRow(), doc.ErrorCol(), doc.ErrorDesc() ? doc.ErrorDesc() : "");
  return text;
}
