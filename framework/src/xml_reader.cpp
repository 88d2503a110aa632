#include "framework/xml_reader.h"

#include <boost/property_tree/xml_parser.hpp>
#include <locale>

#include "win/windows.h"

CString FormatXmlError(const char* fileName, unsigned long line, const char* message) {
  CString text;
  text.Format("XMLException Error at file \"%s\", line %lu\n  Message: %s", fileName ? fileName : "", line,
              message ? message : "");
  return text;
}

bool CKOVXmlReader::Read(CString& error) {
  try {
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(m_fileName.GetString(), tree, kXmlReadFlags, std::locale());
    m_tree.swap(tree);
    return true;
  } catch (const boost::property_tree::xml_parser_error& e) {
    error = FormatXmlError(m_fileName, e.line(), e.message().c_str());
  } catch (const std::exception& e) {
    error = FormatXmlError(m_fileName, 0, e.what());
  }
  ::MessageBoxA(nullptr, error, nullptr, MB_ICONERROR);
  return false;
}

const boost::property_tree::ptree& GetEmptyTree() {
  static const boost::property_tree::ptree empty;
  return empty;
}
