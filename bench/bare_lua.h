// The yardstick of the generation benchmarks: the same scripts in a bare
// Lua 5.1 state (Lua's libraries, bit and lfs, which the scripts use) whose
// query functions only look answers up in a table.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct lua_State;

namespace pelkbench {

// Answers of QRINGetParamInteger and QRINGetParamString by key and index.
class AnswerSource {
 public:
  virtual ~AnswerSource() = default;
  virtual int32_t Integer(const char* key, int index) = 0;
  // Null when nobody answers the key.
  virtual const char* Text(const char* key, int index) = 0;
};

// A table of answers; a key it lacks answers 0 or no text.
class AnswerTable : public AnswerSource {
 public:
  int32_t Integer(const char* key, int index) override;
  const char* Text(const char* key, int index) override;

  // One answer a line: "i<TAB>key<TAB>index<TAB>value" or "s<TAB>key<TAB>index<TAB>text".
  bool Save(const std::string& path) const;
  bool Load(const std::string& path);

  std::map<std::pair<std::string, int>, int32_t> integers;
  std::map<std::pair<std::string, int>, std::string> texts;
};

// Asks the engine's own query functions (the chip document of thePlugin) and
// keeps every answer in the table.
class RecordingAnswers : public AnswerSource {
 public:
  explicit RecordingAnswers(AnswerTable& table) : m_table(table) {}
  int32_t Integer(const char* key, int index) override;
  const char* Text(const char* key, int index) override;

 private:
  AnswerTable& m_table;
};

struct ScriptRun {
  std::string script;
  std::string output;
};
using ScriptList = std::vector<ScriptRun>;

// Every ScriptFiles list of a settings tree, wherever it stands, each script
// resolved against the plug-in folder and given its own output file.
std::vector<ScriptList> CollectScriptLists(const boost::property_tree::ptree& settings,
                                           const std::string& pluginDir, const std::string& outputDir);

class BareLuaState {
 public:
  explicit BareLuaState(AnswerSource& answers);
  ~BareLuaState();
  BareLuaState(const BareLuaState&) = delete;
  BareLuaState& operator=(const BareLuaState&) = delete;

  // Registers a global function that takes any arguments and answers 0.
  void RegisterTrivialFunction(const char* name);
  // Runs one script file with QRINGetOutputFile answering output.
  bool RunFile(const std::string& script, const std::string& output, std::string& error);

 private:
  lua_State* m_state;
};

// Runs each list in a fresh bare state, as the engine runs one list per
// interpreter. False with the first error.
bool RunBareLists(const std::vector<ScriptList>& lists, AnswerSource& answers, std::string& error);

}  // namespace pelkbench
