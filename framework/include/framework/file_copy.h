// File copies that carry the source's times, so that a later "copy when
// missing or older" sees the copy as up to date.
#pragma once

#include "afx/cstring.h"

// Copies every byte of source, which must be a regular file (anything else is
// refused without being opened), to target, replacing it by the rules of
// win/file_replace.h (temporary file beside it, links followed, mode kept,
// read-only refused): an interrupted copy never leaves a partial target. On
// failure the target is untouched and error names the file and the reason.
bool CopyFileContents(const char* source, const char* target, CString& error);

// Gives target the access and modification times of source (nanoseconds
// kept). Note the order: target first.
bool CopyFileTimes(const char* target, const char* source);
