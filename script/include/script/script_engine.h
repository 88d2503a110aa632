// One Lua 5.1 interpreter for one list of generation scripts: every script of
// the list runs in the same global environment, the next list starts afresh.
#pragma once

#include "afx/cstring.h"

struct lua_State;

class CQRINScriptEngine {
 public:
  CQRINScriptEngine() = default;
  virtual ~CQRINScriptEngine();
  CQRINScriptEngine(const CQRINScriptEngine&) = delete;
  CQRINScriptEngine& operator=(const CQRINScriptEngine&) = delete;

  // Creates the state with Lua's libraries, bit, lfs and the query functions.
  // Does nothing when there is a state already; leaves none when the state
  // cannot be built.
  void Init();
  bool HasState() const { return m_state != nullptr; }

  // Runs one script; CurrentOutputFile is the output path while it runs. On
  // a load or run error, error is Lua's message and the answer is false.
  bool RunFile(const char* scriptPath, const char* outputPath, CString& error);

  CString scriptPath;  // the script run last

 private:
  lua_State* m_state = nullptr;
};

// The error text when the engine has no Lua state.
extern const char kNoLuaStateError[];
