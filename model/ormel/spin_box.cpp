/*
 * Reads a spin box description and turns edited text into a number that fits its range and step.
 */
#include "model/ormel/spin_box.h"

#include <cstdint>
#include <string>

#include "control_attributes.h"
#include "framework/number_text.h"

namespace ORMEL {

CQRINOrmelSpinBox::~CQRINOrmelSpinBox() = default;

void CQRINOrmelSpinBox::Parse(const Node& node, CQRINOrmelElement* parent) {
  const boost::property_tree::ptree& tree = node.second;
  m_parent = parent;
  name = GetAttribute(tree, "name", "SpinBox1");
  enable = ReadFlag(tree, "enable", "true");
  lower = ReadInt(tree, "<xmlattr>.lower", 0);
  upper = ReadInt(tree, "<xmlattr>.upper", 100);
  pos = ReadInt(tree, "<xmlattr>.pos", 0);
  base = ReadInt(tree, "<xmlattr>.base", 10);
  accels.clear();
  for (const Node& child : tree) {
    if (child.first != "Accel") continue;
    Accel accel;
    accel.sec = ReadUInt(child.second, "<xmlattr>.sec", 1000);
    accel.inc = ReadUInt(child.second, "<xmlattr>.inc", 1);
    accels.push_back(accel);
  }
  // Without Accel children one default entry is added, so accels is not empty after Parse.
  if (accels.empty()) accels.push_back(Accel());
}

}  // namespace ORMEL

namespace ORMEL {

// The order is clamp, then round up to a multiple of the step, then cap again. With range 0 to 100
// and step 8, "0013" becomes 16, while 99 would round to 104 and ends at 100, which is no
// multiple.
uint32_t CQRINOrmelSpinBox::NormalizeNumber(const char* text) const {
  CString trimmed(text);
  trimmed.Trim();
  std::string digits = trimmed.str();
  digits.erase(
      0, digits.find_first_not_of('0') == std::string::npos ? digits.size() : digits.find_first_not_of('0'));
  // Ten digits are the most a 32-bit number needs; leading zeros are already gone and do not
  // count.
  if (digits.size() > 10) digits = "0";
  // Read as a stream extraction reads it: "0 7" thus reads 7 once its
  // leading zero is gone.
  uint64_t number = EditTextToUInt32(digits.c_str());
  const uint32_t low = static_cast<uint32_t>(lower);
  const uint32_t high = static_cast<uint32_t>(upper);
  if (number < low) number = low;
  if (number > high) number = high;
  const uint32_t step = GetStep();
  if (step != 0 && number % step != 0) {
    // Computed in 64 bits, so rounding up near the 32-bit maximum cannot wrap before the cap.
    const uint64_t next = (number / step + 1) * step;
    number = next > high ? high : next;
  }
  return static_cast<uint32_t>(number);
}

}  // namespace ORMEL
