/*
 * Checks how Lua's module search paths are put together, first on the text that MakeSearchPath
 * returns and then through a running engine. The engine tests settle the environment with
 * ScopedEnv before Init, run a script that writes what it sees to its output file, and compare
 * that file.
 */
#include "script/module_search.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "script/script_engine.h"
#include "script_folder.h"

namespace {

// A null environment takes the built-in path while an empty one stays empty. "!" becomes the host
// folder in both sources, and ";;" turns into ";", the built-in path and ";", so "/x/?.lua;;"
// gives a result that ends in a semicolon.
TEST(ModuleSearch, PathFromBuiltInOrEnvironment) {
  const struct {
    const char* environment;
    const char* expected;
  } cases[] = {
      {nullptr, "./?.lua;/opt/host/lua/?.lua;/opt/host/?.lua"},
      {"/x/?.lua", "/x/?.lua"},
      {"/x/?.lua;;", "/x/?.lua;./?.lua;/opt/host/lua/?.lua;/opt/host/?.lua;"},
      {";;/y/?.lua", ";./?.lua;/opt/host/lua/?.lua;/opt/host/?.lua;/y/?.lua"},
      {"!/mods/?.lua", "/opt/host/mods/?.lua"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeSearchPath(c.environment, "./?.lua;!/lua/?.lua;!/?.lua", "/opt/host").str(), c.expected)
        << (c.environment ? c.environment : "(unset)");
  }
}

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. m_had
    // tells a variable that was set but empty from one that was unset, so the destructor can
    // restore either.
    if (const char* old = getenv(name)) m_old = old, m_had = true;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (m_had) {
      setenv(m_name.c_str(), m_old.c_str(), 1);
    } else {
      unsetenv(m_name.c_str());
    }
  }

 private:
  std::string m_name, m_old;
  bool m_had = false;
};

TEST(ModuleSearch, EngineUsesTheHostFolderByDefault) {
  // Both variables are cleared so that the environment of the test run cannot alter the expected
  // paths.
  ScopedEnv path("LUA_PATH", nullptr);
  ScopedEnv cpath("LUA_CPATH", nullptr);
  scripttest::ScriptFolder dir;
  // The folder of this program, read from the system, not from the code under test.
  const std::string host = std::filesystem::canonical("/proc/self/exe").parent_path().string();
  const std::string script = dir.Write("paths.lua",
                                       "local out = assert(io.open(QRINGetOutputFile(), 'w'))\n"
                                       "out:write(package.path, '\\n', package.cpath)\nout:close()\n");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  ASSERT_TRUE(engine.RunFile(script.c_str(), dir.File("out").c_str(), error)) << error.str();
  const std::string E = host;
  EXPECT_EQ(scripttest::ReadFile(dir.File("out")),
            "./?.lua;" + E + "/lua/?.lua;" + E + "/lua/?/init.lua;" + E + "/?.lua;" + E + "/?/init.lua\n" +
                "./?.so;" + E + "/?.so;" + E + "/loadall.so;" + E + "/clibs/?.so;" + E +
                "/clibs/loadall.so;./?51.so;" + E + "/?51.so;" + E + "/clibs/?51.so");
}

TEST(ModuleSearch, RequireFindsModulesOnLuaPath) {
  scripttest::ScriptFolder dir;
  dir.Write("mods/helper.lua", "return { answer = 41 + 1 }\n");
  const std::string script = dir.Write("use.lua",
                                       "local out = assert(io.open(QRINGetOutputFile(), 'w'))\n"
                                       "out:write(require('helper').answer)\nout:close()\n");
  // Must come before Init, as Lua's package library reads LUA_PATH when it is opened.
  ScopedEnv path("LUA_PATH", (dir.path() + "/mods/?.lua;;").c_str());
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  ASSERT_TRUE(engine.RunFile(script.c_str(), dir.File("out").c_str(), error)) << error.str();
  EXPECT_EQ(scripttest::ReadFile(dir.File("out")), "42");
}

}  // namespace
