#include "framework/tinyxml_file.h"

#include <tinyxml.h>

#include <cstdio>
#include <string>

#include "framework/tinyxml_error.h"
#include "win/untrusted_input.h"

namespace {

// TinyXML's own error state for a file it could not open.
bool FailAsUnopenable(TiXmlDocument& doc, const char* path, CString& error) {
  doc.LoadFile(static_cast<FILE*>(nullptr));
  error = TinyXmlErrorText(doc, path);
  return false;
}

}  // namespace

bool LoadTinyXmlFile(TiXmlDocument& doc, const char* path, CString& error) {
  std::string content;
  if (!PelkReadRegularFile(path, content)) return FailAsUnopenable(doc, path, error);
  PelkXmlRefusal refusal;
  if (!PelkXmlContentAccepted(content, PelkXmlParser::kTinyXml, &refusal)) {
    error = FormatTinyXmlError(path, static_cast<long>(refusal.line), static_cast<long>(refusal.column),
                               refusal.message.c_str());
    return false;
  }
  std::string text = PelkTinyXmlText(content);
  // TinyXML may step over the end of its text by up to three bytes when the
  // last character is a cut UTF-8 sequence; the zero bytes behind the text
  // stop it there.
  text.append(4, '\0');
  FILE* file = ::fmemopen(&text[0], text.size(), "rb");
  if (!file) return FailAsUnopenable(doc, path, error);
  const bool loaded = doc.LoadFile(file);
  std::fclose(file);
  if (!loaded) error = TinyXmlErrorText(doc, path);
  return loaded;
}
