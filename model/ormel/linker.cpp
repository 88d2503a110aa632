/*
 * Fills a linker record from XML attributes: a target name plus the bounds of a code and a data
 * area, each read through the "0x" number rule.
 */
#include "model/ormel/linker.h"

#include "../text/number_rule.h"

namespace ORMEL {

CQRINOrmelLinker::~CQRINOrmelLinker() = default;

void CQRINOrmelLinker::Parse(const Node& node, CQRINOrmelChipDual* /*chip*/) {
  const boost::property_tree::ptree& tree = node.second;
  target = GetAttribute(tree, "target");
  // "0x100" gives 256 and "100" gives 100; the "0" default makes an absent bound 0.
  code_start = PelkModelText::NumberTextToUInt32(GetAttribute(tree, "code_start", "0").str());
  code_end = PelkModelText::NumberTextToUInt32(GetAttribute(tree, "code_end", "0").str());
  data_start = PelkModelText::NumberTextToUInt32(GetAttribute(tree, "data_start", "0").str());
  data_end = PelkModelText::NumberTextToUInt32(GetAttribute(tree, "data_end", "0").str());
}

void CQRINOrmelLinker::Clear() {
  target.Empty();
  code_start = code_end = data_start = data_end = 0;
}

}  // namespace ORMEL
