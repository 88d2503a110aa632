// Reads an XML file into a Boost property tree, the form in which every XML
// file of the system is read and written.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include "afx/cstring.h"

// Parser flags used for every read: comments dropped, whitespace around texts
// trimmed (no_comments | trim_whitespace).
constexpr int kXmlReadFlags = 6;

class CKOVXmlReader {
 public:
  explicit CKOVXmlReader(const char* fileName) : m_fileName(fileName) {}
  virtual ~CKOVXmlReader() = default;

  // Reads the file into m_tree. On failure the text
  //   XMLException Error at file "<name>", line <n>\n  Message: <message>
  // goes into error and into an error box, the tree keeps its content, and the
  // answer is false.
  bool Read(CString& error);

  boost::property_tree::ptree m_tree;
  CString m_fileName;
};

// The one shared empty tree, the default of a child lookup.
const boost::property_tree::ptree& GetEmptyTree();

// The property-tree reader's error text for a file and line (also used by the
// writers of the project file).
CString FormatXmlError(const char* fileName, unsigned long line, const char* message);
