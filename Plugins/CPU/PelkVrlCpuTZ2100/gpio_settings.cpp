/*
 * Reads the GPIO settings tree into child elements, making a port of a category whose name has the
 * port form and leaving the rest to the factory; ports are later found again by a name computed
 * from their index.
 */
#include "gpio_settings.h"

#include <boost/regex.hpp>
#include <exception>
#include <string>

namespace tz2100 {

CGPIOSettings::~CGPIOSettings() = default;

void CGPIOSettings::Parse(const ORMEL::Node& node, ORMEL::CQRINOrmelElement* parent) {
  static const boost::regex kPortPattern("\\s*(GPIO)([0-9]_[0-9]+)\\s*");
  m_parent = parent;
  try {
    const auto& configurations = node.second.get_child("Configurations");
    for (const ORMEL::Node& child : configurations) {
      if (child.first == "Category") {
        // A category needs its name; without one reading ends here.
        const std::string name = child.second.get<std::string>("<xmlattr>.name");
        // The whole name must fit: GPIO0_1 makes a port, while GPIO0_1x goes to the factory.
        if (boost::regex_match(name, kPortPattern)) {
          ParseAndAdopt(new ORMEL::COrmelPort(), child);
          continue;
        }
      }
      ParseChildThroughFactory(child);
    }
  } catch (const std::exception&) {
    // What was read before the error stays.
  }
}

ORMEL::COrmelPort* CGPIOSettings::GetPort(int portIndex) const {
  if (portIndex < 0 || portIndex > 7) return nullptr;
  CString key;
  // Two ports share a group number: index 4 gives GPIO2_1 and index 5 gives GPIO2_2.
  key.Format("GPIO%d_%d", portIndex / 2, portIndex % 2 == 0 ? 1 : 2);
  return dynamic_cast<ORMEL::COrmelPort*>(FindChild(key));
}

}  // namespace tz2100
