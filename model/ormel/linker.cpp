/*
 * Reads a linker's target name and its code and data bounds from attributes; a missing bound
 * becomes 0, the value Clear also sets.
 */
#include "model/ormel/linker.h"

#include "framework/number_text.h"

namespace ORMEL {

CQRINOrmelLinker::~CQRINOrmelLinker() = default;

void CQRINOrmelLinker::Parse(const Node& node, CQRINOrmelChipDual* /*chip*/) {
  const boost::property_tree::ptree& tree = node.second;
  target = GetAttribute(tree, "target");
  // The bounds accept hexadecimal or decimal text: "0x200" and "512" are equal.
  code_start = NumberTextToUInt32(GetAttribute(tree, "code_start", "0"));
  code_end = NumberTextToUInt32(GetAttribute(tree, "code_end", "0"));
  data_start = NumberTextToUInt32(GetAttribute(tree, "data_start", "0"));
  data_end = NumberTextToUInt32(GetAttribute(tree, "data_end", "0"));
}

void CQRINOrmelLinker::Clear() {
  target.Empty();
  code_start = code_end = data_start = data_end = 0;
}

}  // namespace ORMEL
