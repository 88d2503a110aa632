// Writing what the host models over an element as it was read, so that what
// the host does not model (other attributes and children, their order) stays.
#pragma once

#include <boost/property_tree/ptree.hpp>

namespace pelkhost {

// Each child of values (attributes are children of "<xmlattr>") finds its
// counterpart in target: the child of the same name at the same occurrence.
// Overlay gives the counterparts the values' text, recursively, and appends
// a child that has none; target's own text becomes values' text.
void Overlay(boost::property_tree::ptree& target, const boost::property_tree::ptree& values);

// Empties the text of every counterpart of values in target, recursively:
// what remains is what values does not hold, with the places of the rest.
void Hollow(boost::property_tree::ptree& target, const boost::property_tree::ptree& values);

}  // namespace pelkhost
