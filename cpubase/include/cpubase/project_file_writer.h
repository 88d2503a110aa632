// Writes a whole project tree back to its file without ever leaving the file
// half written: the file is replaced by the rules of win/file_replace.h
// (temporary file beside it, links followed, mode kept, read-only refused).
#pragma once

#include <boost/property_tree/ptree.hpp>

#include "afx/cstring.h"

// XML declaration with encoding "utf-8", two blanks per level. On failure the
// project file is untouched, no temporary file is left, and error is the
// writer's text ("XMLException Error at file ..., line 0 ...").
bool WriteProjectTree(const char* path, const boost::property_tree::ptree& tree, CString& error);
