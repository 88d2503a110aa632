/*
 * Reads an XML file into a property tree. The file is loaded whole, must pass a content check, and
 * is then parsed from that same memory. Whichever step fails, its text goes to the caller and into
 * a message box, and the reader's tree stays as it was.
 */
#include "framework/xml_reader.h"

#include <boost/property_tree/xml_parser.hpp>
#include <istream>
#include <locale>
#include <streambuf>
#include <string>

#include "win/untrusted_input.h"
#include "win/windows.h"

namespace {

// The file's bytes as a stream for the parser, without a second copy.
class ContentBuffer : public std::streambuf {
 public:
  explicit ContentBuffer(std::string& content) {
    char* begin = content.empty() ? nullptr : &content[0];
    // The stream only borrows the string, which must outlive it and stay unchanged. Empty content
    // gives three null pointers, and the first read meets the end.
    setg(begin, begin, begin + content.size());
  }
};

}  // namespace

CString FormatXmlError(const char* fileName, unsigned long line, const char* message) {
  CString text;
  text.Format("XMLException Error at file \"%s\", line %lu\n  Message: %s", fileName ? fileName : "", line,
              message ? message : "");
  return text;
}

bool CKOVXmlReader::Read(CString& error) {
  std::string content;
  PelkXmlRefusal refusal;
  if (!PelkReadRegularFile(m_fileName, content)) {
    // A folder, fifo or device reads as a file that cannot be opened.
    error = FormatXmlError(m_fileName, 0, "cannot open file");
  } else if (!PelkXmlContentAccepted(content, PelkXmlParser::kPropertyTree, &refusal)) {
    error = FormatXmlError(m_fileName, refusal.line, refusal.message.c_str());
  } else {
    try {
      ContentBuffer buffer(content);
      std::istream stream(&buffer);
      stream.imbue(std::locale());
      boost::property_tree::ptree tree;
      boost::property_tree::read_xml(stream, tree, kXmlReadFlags);
      // Parsing fills a local tree, so an exception midway cannot leave m_tree half read.
      m_tree.swap(tree);
      return true;
    } catch (const boost::property_tree::xml_parser_error& e) {
      error = FormatXmlError(m_fileName, e.line(), e.message().c_str());
    } catch (const std::exception& e) {
      // Must follow the parser's own exception type, which derives from this one and carries a
      // line; here the line is 0.
      error = FormatXmlError(m_fileName, 0, e.what());
    }
  }
  ::MessageBoxA(nullptr, error, nullptr, MB_ICONERROR);
  return false;
}

const boost::property_tree::ptree& GetEmptyTree() {
  // Static, so the returned reference stays valid after the call.
  static const boost::property_tree::ptree empty;
  return empty;
}
