// Where "require" looks for modules: beside the host executable first, as
// the configurator's own Lua build does.
#pragma once

#include "afx/cstring.h"

struct lua_State;

// The built-in search paths; "!" stands for the host executable's folder.
extern const char kLuaPathTemplate[];
extern const char kLuaCPathTemplate[];

// One search path as Lua 5.1 forms it: the environment value when there is
// one (";;" in it stands for the built-in path), else the built-in path; then
// every "!" becomes the executable's folder.
CString MakeSearchPath(const char* environmentValue, const char* builtIn, const char* executableFolder);

// Sets package.path and package.cpath from LUA_PATH and LUA_CPATH. The
// package library must be open.
void SetModuleSearchPaths(lua_State* L);
