// The file lists of the settings file (ScriptFiles, CopyFiles).
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <vector>

#include "afx/cstring.h"

// Appends the text of every child tagged exactly "file", in order, without
// emptying the list first; entries stay as written.
void ReadFileList(const boost::property_tree::ptree& node, std::vector<CString>& list);
