// File copies that carry the source's times, so that a later "copy when
// missing or older" sees the copy as up to date.
#pragma once

#include "afx/cstring.h"

// Copies every byte of source to target. The bytes go to a temporary file in
// the target's folder, which replaces the target only when all of them were
// written: an interrupted copy never leaves a partial target. On failure the
// target is untouched and error names the file and the system's reason.
bool CopyFileContents(const char* source, const char* target, CString& error);

// Gives target the access and modification times of source (nanoseconds
// kept). Note the order: target first.
bool CopyFileTimes(const char* target, const char* source);
