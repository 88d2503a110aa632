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

  // Runs one script; CurrentOutputFile is the output path while it runs. It
  // is loaded only from a regular file: anything else fails to load with
  // "cannot open PATH: not a regular file" (or "Is a directory"), without
  // being opened. On a load or run error, error is Lua's message (the
  // script's path is the chunk's name) and the answer is false; the
  // next script runs in the same state. A script that exhausts memory (or
  // breaks the state otherwise) fails with kLuaMemoryError (or
  // kLuaStateFailedError): its state is closed at once and the next script
  // starts in a new one.
  bool RunFile(const char* scriptPath, const char* outputPath, CString& error);

  CString scriptPath;  // the script run last

 private:
  void CloseFailedState();

  lua_State* m_state = nullptr;
  bool m_reopen = false;  // the state was closed after a failure
};

// The error text when the engine has no Lua state.
extern const char kNoLuaStateError[];
// The error texts of a script whose state failed.
extern const char kLuaMemoryError[];
extern const char kLuaStateFailedError[];
