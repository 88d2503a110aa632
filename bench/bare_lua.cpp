/*
 * Runs the scripts of a settings tree in plain Lua states whose query functions are small stubs.
 * CollectScriptLists turns the tree into lists, RunBareLists makes one state per list, and RunFile
 * runs each script in it. The stubs reach the answer source and the output path through two
 * globals, so constructing a state redirects the queries of any other state still alive.
 */
#include "bare_lua.h"

#include <lua.hpp>
// lfs.h needs lua_State from lua.hpp first.
#include <lfs.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "script/bit_library.h"
#include "script/script_functions.h"

namespace pelkbench {

namespace {

using boost::property_tree::ptree;

// The state of the script now running; one thread, one script at a time.
AnswerSource* g_answers = nullptr;
std::string g_output;

int StubOutputFile(lua_State* L) {
  lua_pushstring(L, g_output.c_str());
  return 1;
}

// A wrong argument raises a Lua error, which the protected call in RunFile turns into a failed
// run.
int StubParamInteger(lua_State* L) {
  const char* key = luaL_checkstring(L, 1);
  const int index = static_cast<int>(luaL_checkinteger(L, 2));
  lua_pushinteger(L, g_answers->Integer(key, index));
  return 1;
}

int StubParamString(lua_State* L) {
  const char* key = luaL_checkstring(L, 1);
  const int index = static_cast<int>(luaL_checkinteger(L, 2));
  // Lua copies the pushed text, so the source's pointer need only last until then. A missing
  // answer becomes nil, which a script can tell from an empty text.
  if (const char* text = g_answers->Text(key, index)) {
    lua_pushstring(L, text);
  } else {
    lua_pushnil(L);
  }
  return 1;
}

int Trivial(lua_State* L) {
  lua_pushinteger(L, 0);
  return 1;
}

// The chip entry's own list is not one the generation runs (its copy in the
// common section is), so it is left out.
void CollectLists(const ptree& tree, const std::string& tag, const std::string& pluginDir,
                  const std::string& outputDir, std::vector<ScriptList>& lists) {
  // The tag is that of the element whose children are walked, which is how a list directly under a
  // chip is recognised.
  for (const ptree::value_type& child : tree) {
    if (child.first == "ScriptFiles" && tag != "chip") {
      ScriptList list;
      for (const ptree::value_type& file : child.second) {
        if (file.first != "file") continue;
        const std::string script = file.second.get_value<std::string>();
        std::string name = std::filesystem::path(script).filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".lua") == 0) name.resize(name.size() - 4);
        // The count of finished lists and the position in this one keep outputs apart even when
        // scripts share a name: "uart.lua" as second script of the first list writes to
        // "0.1.uart".
        const std::string output =
            outputDir + "/" + std::to_string(lists.size()) + "." + std::to_string(list.size()) + "." + name;
        list.push_back({pluginDir + "/" + script, output});
      }
      lists.push_back(list);
    } else if (child.first != "ScriptFiles") {
      CollectLists(child.second, child.first, pluginDir, outputDir, lists);
    }
  }
}

}  // namespace

int32_t AnswerTable::Integer(const char* key, int index) {
  const auto it = integers.find({key, index});
  return it == integers.end() ? 0 : it->second;
}

// The pointer leads into the table's own string, so it holds only until that entry is changed or
// removed.
const char* AnswerTable::Text(const char* key, int index) {
  const auto it = texts.find({key, index});
  return it == texts.end() ? nullptr : it->second.c_str();
}

bool AnswerTable::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  for (const auto& entry : integers)
    out << "i\t" << entry.first.first << '\t' << entry.first.second << '\t' << entry.second << '\n';
  for (const auto& entry : texts)
    out << "s\t" << entry.first.first << '\t' << entry.first.second << '\t' << entry.second << '\n';
  // Flushing first brings out write errors that the buffer would still hide.
  return static_cast<bool>(out.flush());
}

// Entries are added to those already in the table, replacing equal keys. A malformed line ends the
// reading, but the entries before it stay.
bool AnswerTable::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind, key, index, value;
    if (!std::getline(fields, kind, '\t') || !std::getline(fields, key, '\t') ||
        !std::getline(fields, index, '\t'))
      return false;
    // The result is not tested because an empty text leaves nothing after the last tab. With no
    // delimiter given, tabs inside a text are kept.
    std::getline(fields, value);
    if (kind == "i") {
      integers[{key, std::stoi(index)}] = static_cast<int32_t>(std::stol(value));
    } else if (kind == "s") {
      texts[{key, std::stoi(index)}] = value;
    } else {
      return false;
    }
  }
  return true;
}

int32_t RecordingAnswers::Integer(const char* key, int index) {
  const int32_t value = ::QRINGetParamInteger(key, index);
  m_table.integers[{key, index}] = value;
  return value;
}

// A null answer is not recorded, and a replay from the table gives null for it as well. Otherwise
// the table's copy is returned, which does not depend on how long the engine keeps its text.
const char* RecordingAnswers::Text(const char* key, int index) {
  const char* text = ::QRINGetParamString(key, index);
  if (!text) return nullptr;
  return (m_table.texts[{key, index}] = text).c_str();
}

std::vector<ScriptList> CollectScriptLists(const ptree& settings, const std::string& pluginDir,
                                           const std::string& outputDir) {
  std::vector<ScriptList> lists;
  CollectLists(settings, "", pluginDir, outputDir, lists);
  return lists;
}

BareLuaState::BareLuaState(AnswerSource& answers) : m_state(luaL_newstate()) {
  g_answers = &answers;
  luaL_openlibs(m_state);
  OpenBitLibrary(m_state);
  luaopen_lfs(m_state);
  // This takes the lfs table from the top of the stack; the next line drops whatever else the
  // openers left.
  lua_setglobal(m_state, "lfs");
  lua_settop(m_state, 0);
  lua_register(m_state, "QRINGetOutputFile", StubOutputFile);
  lua_register(m_state, "QRINGetParamInteger", StubParamInteger);
  lua_register(m_state, "QRINGetParamString", StubParamString);
}

BareLuaState::~BareLuaState() { lua_close(m_state); }

void BareLuaState::RegisterTrivialFunction(const char* name) { lua_register(m_state, name, Trivial); }

bool BareLuaState::RunFile(const std::string& script, const std::string& output, std::string& error) {
  g_output = output;
  const int top = lua_gettop(m_state);
  // Loading and running both leave their error message on top of the stack, so one branch serves
  // both.
  const bool ok = luaL_loadfile(m_state, script.c_str()) == 0 && lua_pcall(m_state, 0, LUA_MULTRET, 0) == 0;
  if (!ok) {
    const char* message = lua_tostring(m_state, -1);
    error = script + ": " + (message ? message : "(error)");
  }
  // Drops the script's return values or the error message, whose text has been copied by now.
  // Globals stay, so later scripts of the list see them.
  lua_settop(m_state, top);
  return ok;
}

bool RunBareLists(const std::vector<ScriptList>& lists, AnswerSource& answers, std::string& error) {
  for (const ScriptList& list : lists) {
    // Declared inside the loop so that no global passes from one list to the next.
    BareLuaState state(answers);
    for (const ScriptRun& run : list) {
      if (!state.RunFile(run.script, run.output, error)) return false;
    }
  }
  return true;
}

}  // namespace pelkbench
