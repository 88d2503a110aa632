#include "script/script_engine.h"

// lfs.h needs lua_State from lua.hpp first.
#include <lua.hpp>
// clang-format off
#include <lfs.h>
// clang-format on

#include <unistd.h>

#include <string>

#include "script/bit_library.h"
#include "script/module_search.h"
#include "script/script_functions.h"
#include "win/untrusted_input.h"

const char kNoLuaStateError[] = "cannot create Lua state";
const char kLuaMemoryError[] = "not enough memory";
const char kLuaStateFailedError[] = "the Lua state failed";

namespace {

// Loads a script as Lua's loadfile does (named "@" + its path, a first line
// starting with "#" skipped but counted, a precompiled chunk taken too), but
// only from a regular file: loadfile's fopen blocks on a fifo and reads a
// device without end.
int LoadScriptFile(lua_State* L, const char* path) {
  std::string reason;
  const int fd = PelkOpenRegularFile(path, reason);
  if (fd < 0) {
    lua_pushfstring(L, "cannot open %s: %s", path, reason.c_str());
    return LUA_ERRFILE;
  }
  std::string text;
  const bool read = PelkReadToEnd(fd, text, reason);
  ::close(fd);
  if (!read) {
    lua_pushfstring(L, "cannot read %s: %s", path, reason.c_str());
    return LUA_ERRFILE;
  }
  if (!text.empty() && text[0] == '#') {
    const size_t lineEnd = text.find('\n');
    text.erase(0, lineEnd == std::string::npos ? text.size() : lineEnd);
    if (text.empty()) text = "\n";
    if (text.size() > 1 && text[1] == LUA_SIGNATURE[0]) text.erase(0, 1);
  }
  const std::string name = std::string("@") + path;
  return luaL_loadbuffer(L, text.data(), text.size(), name.c_str());
}

// loadfile and dofile as Lua's, but a named file is loaded as a script is:
// only from a regular file. Without a name they read standard input, as
// Lua's own do (the originals are the upvalues).
int CallOriginal(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

int RegularLoadFile(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return CallOriginal(L);
  const char* path = luaL_checkstring(L, 1);
  if (LoadScriptFile(L, path) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

int RegularDoFile(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return CallOriginal(L);
  const char* path = luaL_checkstring(L, 1);
  lua_settop(L, 1);
  if (LoadScriptFile(L, path) != 0) return lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - 1;
}

// os.exit would end the host's process, and with it every unsaved project:
// in a generation script it is an error, which fails that script alone.
int RefuseExit(lua_State* L) { return luaL_error(L, "os.exit: a generation script cannot end the host"); }

void ReplaceGlobal(lua_State* L, const char* name, lua_CFunction function) {
  lua_getglobal(L, name);
  lua_pushcclosure(L, function, 1);
  lua_setglobal(L, name);
}

// Runs under lua_cpcall, so a failure (out of memory) is an answer rather
// than a call of the panic function.
int OpenEngineLibraries(lua_State* L) {
  luaL_openlibs(L);
  ReplaceGlobal(L, "loadfile", RegularLoadFile);
  ReplaceGlobal(L, "dofile", RegularDoFile);
  lua_getglobal(L, "os");
  lua_pushcfunction(L, RefuseExit);
  lua_setfield(L, -2, "exit");
  lua_pop(L, 1);
  SetModuleSearchPaths(L);
  OpenBitLibrary(L);
  lua_settop(L, 0);

  luaopen_lfs(L);
  // Both the global and require("lfs") give the module.
  if (lua_istable(L, -1)) {
    lua_pushvalue(L, -1);
    lua_setglobal(L, "lfs");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, "lfs");
  }
  lua_settop(L, 0);

  RegisterScriptFunctions(L);
  return 0;
}

// The error value as text. Lua gives none for values other than texts and
// numbers, so those are named by their type.
CString ErrorText(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER) {
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return CString(text, static_cast<int>(length));
  }
  CString text;
  text.Format("(error object is a %s value)", luaL_typename(L, index));
  return text;
}

}  // namespace

CQRINScriptEngine::~CQRINScriptEngine() {
  if (m_state) lua_close(m_state);
}

void CQRINScriptEngine::Init() {
  if (m_state) return;
  lua_State* L = luaL_newstate();
  if (!L) return;
  if (lua_cpcall(L, OpenEngineLibraries, nullptr) != 0) {
    lua_close(L);
    return;
  }
  m_state = L;
}

void CQRINScriptEngine::CloseFailedState() {
  lua_close(m_state);
  m_state = nullptr;
  m_reopen = true;
}

bool CQRINScriptEngine::RunFile(const char* script, const char* outputPath, CString& error) {
  scriptPath = script;
  CurrentOutputFile = outputPath;
  if (!m_state && m_reopen) {
    m_reopen = false;
    Init();
  }
  if (!m_state) {
    error = kNoLuaStateError;
    return false;
  }
  lua_State* L = m_state;
  const int top = lua_gettop(L);
  int status = LoadScriptFile(L, scriptPath);
  if (status == 0) status = lua_pcall(L, 0, LUA_MULTRET, 0);
  if (status == 0) {
    lua_settop(L, top);
    return true;
  }
  if (status == LUA_ERRRUN || status == LUA_ERRSYNTAX || status == LUA_ERRFILE) {
    error = ErrorText(L, -1);
    lua_settop(L, top);
    return false;
  }
  // Out of memory, or a failure inside Lua's own error handling: the state
  // may hold what exhausted memory, so it goes before anything else is
  // allocated, and the next script gets a fresh one.
  CloseFailedState();
  error = status == LUA_ERRMEM ? kLuaMemoryError : kLuaStateFailedError;
  return false;
}
