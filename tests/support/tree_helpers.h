// Property trees from XML text and back, for record tests.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <string>

namespace pelktest {

inline boost::property_tree::ptree TreeFromXml(const std::string& xml) {
  std::istringstream in(xml);
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(in, tree, boost::property_tree::xml_parser::trim_whitespace);
  return tree;
}

inline std::string XmlFromTree(const boost::property_tree::ptree& tree) {
  std::ostringstream out;
  boost::property_tree::write_xml(out, tree);
  return out.str();
}

}  // namespace pelktest
