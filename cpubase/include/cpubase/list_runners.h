// The two steps of source generation for one list: running its scripts and
// copying its files into one output folder. Every entry is reported to the
// log: a result record ("<path> :" and the success or failure word), and
// after a failure an error record (a tab and the error text).
#pragma once

#include <vector>

#include "afx/cstring.h"
#include "framework/host_records.h"

// Runs every script entry (relative to the plug-in library's folder) in one
// script engine; each writes the output folder's file named after the
// script without its last extension. True when no entry failed.
bool RunScriptFiles(QRINpLogCallback log, const std::vector<CString>& entries, const char* outputFolder);

// Copies every entry (path macros expanded) into the output folder unless
// the copy there is not older. True when no entry failed.
bool CopyListedFiles(QRINpLogCallback log, const std::vector<CString>& entries, const char* outputFolder);

// The output path of a script: the output folder and the script's file name
// up to its last ".".
CString ScriptOutputPath(const char* scriptPath, const char* outputFolder);
