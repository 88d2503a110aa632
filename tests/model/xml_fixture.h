// Small settings-file fragments read the way the settings reader reads them.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <string>

namespace model_test {

inline boost::property_tree::ptree ReadXml(const std::string& text) {
  std::istringstream stream(text);
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(stream, tree, 6);
  return tree;
}

// A document together with its root node, as Parse takes it.
struct XmlNode {
  explicit XmlNode(const std::string& text) : tree(ReadXml(text)) {}
  const boost::property_tree::ptree::value_type& node() const { return tree.front(); }
  // The root element's subtree, as the records' Load takes it.
  const boost::property_tree::ptree& element() const { return tree.front().second; }
  boost::property_tree::ptree tree;
};

}  // namespace model_test
