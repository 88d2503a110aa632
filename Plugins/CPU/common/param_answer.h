// Writing an answer into a parameter query's value in the form the query
// asks for: type 0 is a 32-bit integer, type 1 a text buffer of at least 255
// bytes. The key decides the value; the type only decides its form, so no
// text is ever written into an integer's room.
#pragma once

#include <cstdint>

#include "afx/cstring.h"

// An integer value: type 1 gets its decimal text.
void WriteIntAnswer(int type, void* value, int32_t answer);
// A text value: type 0 gets its number by the "0x" rule, 0 when it has none;
// type 1 gets at most 254 bytes, cut at a character boundary, and a
// terminator.
void WriteTextAnswer(int type, void* value, const char* answer);

// The same, answering 1 (the key was the answering operation's own).
inline int AnswerInt(int type, void* value, int32_t answer) {
  WriteIntAnswer(type, value, answer);
  return 1;
}
inline int AnswerText(int type, void* value, const char* answer) {
  WriteTextAnswer(type, value, answer);
  return 1;
}

// Every query passes the prefix checks of the answering operations before its
// own, so they are done in place rather than by a library call.
inline bool StartsWith(const char* name, const char* prefix) {
  for (; *prefix; ++name, ++prefix)
    if (*name != *prefix) return false;
  return true;
}

inline bool IsKey(const char* name, const char* key) {
  for (; *key; ++name, ++key)
    if (*name != *key) return false;
  return *name == '\0';
}

// A format text used only when its conversions are exactly count "%d" (and
// "%%", no flags or widths; FormatHasConversions); otherwise the built-in
// text stands in.
CString FormatInts(const CString& format, const char* builtIn, int count, const int* values);
