// How deep the parsers' own trees go, to hold the depth pre-scan against the
// parsers it guards (a unit test and a fuzz target use these).
#pragma once

#include <tinyxml.h>

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace pelktest {

// Element levels of a property tree read from XML: attributes, comments and
// texts are no levels.
inline int TreeDepth(const boost::property_tree::ptree& node) {
  int deepest = 0;
  for (const auto& child : node) {
    if (child.first == "<xmlattr>" || child.first == "<xmlcomment>" || child.first == "<xmltext>") continue;
    deepest = std::max(deepest, 1 + TreeDepth(child.second));
  }
  return deepest;
}

inline int TinyDepth(const TiXmlNode& node) {
  int deepest = 0;
  for (const TiXmlElement* child = node.FirstChildElement(); child; child = child->NextSiblingElement())
    deepest = std::max(deepest, 1 + TinyDepth(*child));
  return deepest;
}

// Whether TinyXML read the text as UTF-8: after a byte-order mark, or after a
// first declaration at document level that names UTF-8 or no encoding.
inline bool TinyReadUtf8(const TiXmlDocument& doc, const std::string& text) {
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) return true;
  for (const TiXmlNode* node = doc.FirstChild(); node; node = node->NextSibling()) {
    if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
      std::string encoding = declaration->Encoding();
      for (char& c : encoding) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      return encoding.empty() || encoding.compare(0, 5, "utf-8") == 0 || encoding.compare(0, 4, "utf8") == 0;
    }
  }
  return false;
}

}  // namespace pelktest
