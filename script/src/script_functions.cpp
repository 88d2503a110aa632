#include "script/script_functions.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <lua.hpp>
#include <string>

#include "framework/plugin_entry.h"

CString CurrentOutputFile;
char ParamStringBuffer[kParamStringBufferSize];

namespace {

CQRINpDocument* PluginDocument() {
  CQRINpApp* app = GetPluginApp();
  return app ? app->m_document : nullptr;
}

int AskDocument(const char* key, int type, int index, void* value) {
  CQRINpDocument* document = PluginDocument();
  if (!document) return 0;
  return document->GetParam(key, type, index, 0, value, nullptr);
}

int CheckIndex(lua_State* L, int arg) {
  const lua_Number number = luaL_checknumber(L, arg);
  if (!(number > -2147483649.0 && number < 2147483648.0)) luaL_argerror(L, arg, "index out of range");
  return static_cast<int>(number);
}

// Runs a document query; a C++ exception from the document becomes a script
// error instead of escaping through the interpreter.
template <typename Query>
void AskSafely(lua_State* L, Query query) {
  std::string failure;
  try {
    query();
    return;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
  luaL_error(L, "parameter query failed: %s", failure.c_str());
}

int LuaGetOutputFile(lua_State* L) {
  lua_pushlstring(L, CurrentOutputFile.GetString(), static_cast<size_t>(CurrentOutputFile.GetLength()));
  return 1;
}

int LuaGetParamString(lua_State* L) {
  const char* key = luaL_checkstring(L, 1);
  const int index = CheckIndex(L, 2);
  const char* text = nullptr;
  AskSafely(L, [&] { text = QRINGetParamString(key, index); });
  if (text) {
    lua_pushstring(L, text);
  } else {
    lua_pushnil(L);
  }
  return 1;
}

int LuaGetParamInteger(lua_State* L) {
  const char* key = luaL_checkstring(L, 1);
  const int index = CheckIndex(L, 2);
  int32_t value = 0;
  AskSafely(L, [&] { value = QRINGetParamInteger(key, index); });
  lua_pushnumber(L, static_cast<lua_Number>(value));
  return 1;
}

}  // namespace

const char* QRINGetOutputFile() { return CurrentOutputFile.GetString(); }

const char* QRINGetParamString(const char* key, int index) {
  // The answering operation may write less than a text (an integer, or
  // nothing at all): no byte of an earlier answer may show through.
  std::memset(ParamStringBuffer, 0, sizeof ParamStringBuffer);
  const int answered = AskDocument(key, QRINP_PARAM_STR, index, ParamStringBuffer);
  // The last byte lies beyond any text answer (254 characters and the
  // terminator), so the text always ends inside the buffer.
  ParamStringBuffer[kParamStringBufferSize - 1] = '\0';
  return answered ? ParamStringBuffer : nullptr;
}

int32_t QRINGetParamInteger(const char* key, int index) {
  // The answering operations pick the value's type by key, so a text key
  // writes a text here: the value has room for one.
  // Only the number's bytes are read back; zeroing them keeps a short or
  // missing answer at 0 without clearing the whole room.
  alignas(int32_t) char value[kParamStringBufferSize];
  std::memset(value, 0, sizeof(int32_t));
  AskDocument(key, QRINP_PARAM_INT, index, value);
  int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  return number;
}

void RegisterScriptFunctions(lua_State* L) {
  lua_register(L, "QRINGetOutputFile", LuaGetOutputFile);
  lua_register(L, "QRINGetParamString", LuaGetParamString);
  lua_register(L, "QRINGetParamInteger", LuaGetParamInteger);
}
