// The copy step of the copy lists: a target that is not older than its
// source is left alone. Only regular files are copied, and only a regular
// file counts as a copy: a source or target of another kind fails the copy.
#pragma once

#include "afx/cstring.h"

// Copies source to target (through a temporary file, so an interrupted copy
// never leaves a partial target that looks up to date) and gives the target
// the source's times. A missing source sets error to the source path; a
// failed copy sets the copy's error text; failing to set the times answers
// false without a text.
bool CopyFileIfNewer(const char* source, const char* target, CString& error);
