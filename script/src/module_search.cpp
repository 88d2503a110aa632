/*
 * Builds Lua's two module search paths and stores them in the package table. SetModuleSearchPaths
 * finds the folder once, MakeSearchPath forms each path by text replacement, and SetPackageField
 * writes it.
 */
#include "script/module_search.h"

#include <cstdlib>
#include <lua.hpp>

#include "framework/path_utils.h"

const char kLuaPathTemplate[] = "./?.lua;!/lua/?.lua;!/lua/?/init.lua;!/?.lua;!/?/init.lua";
const char kLuaCPathTemplate[] =
    "./?.so;!/?.so;!/loadall.so;!/clibs/?.so;!/clibs/loadall.so;./?51.so;!/?51.so;!/clibs/?51.so";

namespace {

// Non-overlapping replacement from left to right, as luaL_gsub does.
CString ReplaceAll(const CString& text, const char* from, const char* to) {
  CString result;
  const CString pattern(from);
  int start = 0;
  for (;;) {
    const int found = text.Find(pattern, start);
    if (found < 0) break;
    result += text.Mid(start, found - start);
    result += to;
    // Continues behind the match in the source text, so inserted text is never searched again.
    start = found + pattern.GetLength();
  }
  result += text.Mid(start);
  return result;
}

void SetPackageField(lua_State* L, const char* field, const CString& value) {
  lua_getglobal(L, "package");
  // Without a package table the value is dropped; the pop below balances the stack either way.
  if (lua_istable(L, -1)) {
    lua_pushlstring(L, value.GetString(), static_cast<size_t>(value.GetLength()));
    lua_setfield(L, -2, field);
  }
  lua_pop(L, 1);
}

}  // namespace

CString MakeSearchPath(const char* environmentValue, const char* builtIn, const char* executableFolder) {
  CString path;
  if (environmentValue) {
    // The marker holds the place of the built-in path: "a;;b" becomes "a;\1;b", then the template
    // replaces \1.
    path = ReplaceAll(environmentValue, ";;", ";\1;");
    path = ReplaceAll(path, "\1", builtIn);
  } else {
    path = builtIn;
  }
  // Done last, so a "!" is expanded in the environment value and in the template alike.
  return ReplaceAll(path, "!", executableFolder);
}

void SetModuleSearchPaths(lua_State* L) {
  CString folder = GetModuleDirectory(nullptr);
  if (folder.IsEmpty()) folder = ".";
  SetPackageField(L, "path", MakeSearchPath(std::getenv("LUA_PATH"), kLuaPathTemplate, folder));
  SetPackageField(L, "cpath", MakeSearchPath(std::getenv("LUA_CPATH"), kLuaCPathTemplate, folder));
}
