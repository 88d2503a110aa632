// The three functions through which a generation script learns where to
// write and what the configuration holds. They reach the chip document of
// thePlugin; without one, nothing is answered.
#pragma once

#include <cstddef>
#include <cstdint>

#include "afx/cstring.h"

struct lua_State;

// Output path of the script now running; set before each script starts.
extern CString CurrentOutputFile;

// Receives every text answer; shared by all calls and all engines.
constexpr size_t kParamStringBufferSize = 256;
extern char ParamStringBuffer[kParamStringBufferSize];

const char* QRINGetOutputFile();

// The text answer for key at index, or null when nobody answers it. The text
// lives in ParamStringBuffer until the next query. A key answered without a
// text gives the empty text; whatever the answer writes, no byte of an
// earlier answer shows.
const char* QRINGetParamString(const char* key, int index);

// The integer answer for key at index; 0 when nobody answers it.
int32_t QRINGetParamInteger(const char* key, int index);

// Registers the three functions as globals of the state. A call whose
// arguments do not convert to (text, integer) raises a Lua error before the
// document is asked.
void RegisterScriptFunctions(lua_State* L);
