/*
 * Collects "file" children into a caller's list, skipping other tags, attributes included.
 */
#include "model/cpu/file_list.h"

void ReadFileList(const boost::property_tree::ptree& node, std::vector<CString>& list) {
  for (const auto& child : node)
    if (child.first == "file") list.push_back(CString(child.second.data()));
}
