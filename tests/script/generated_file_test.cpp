// The generation scripts' shared writer (plugins/script/generated_file.lua of
// the ready tree) in the script engine: every write the system refuses ends
// the script with an error naming the file and the reason.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "script/script_engine.h"
#include "script_folder.h"

namespace {

using scripttest::ReadFile;
using scripttest::ScriptFolder;

const std::string kModule = std::string(PELK_TREE_DIR) + "/plugins/script/generated_file.lua";

// Runs body with the process's file size limited to limit bytes (SIGXFSZ
// ignored, so a write past it fails with EFBIG, as in pelk-host).
template <typename Body>
void WithFileSizeLimit(rlim_t limit, Body body) {
  struct sigaction ignore = {}, old = {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = limit;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  body();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);
}

struct WriterCase {
  const char* what;
  const char* output;  // below the test's folder
  const char* body;    // Lua, with out the writer of the output
  rlim_t limit;
  const char* error;  // after the quoted output path; null: the script succeeds
  const char* content;
};

TEST(GeneratedFile, EveryRefusedWriteFailsTheScriptWithTheFileAndTheReason) {
  const WriterCase cases[] = {
      {"a whole file", "out.c", "out.emit('a %d', 1) out.emit('b') out.close()", RLIM_INFINITY, nullptr,
       "a 1\nb\n"},
      {"no folder for the file", "none/out.c", "error('the script went on')", RLIM_INFINITY,
       ": No such file or directory", nullptr},
      // More than the buffer holds: a write itself fails, and the script
      // ends there.
      {"a write refused", "out.c",
       "for i = 1, 100000 do out.emit('%079d', i) end error('the writes went on')", 65536, ": File too large",
       nullptr},
      // Within the buffer: only the close finds the refusal.
      {"only the close refused", "out.c", "out.emit('0123456789') out.close()", 8, ": File too large",
       nullptr},
  };
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptFolder dir;
    const std::string script = dir.Write(
        "gen.lua", "local out = dofile('" + kModule + "').create(QRINGetOutputFile())\n" + c.body + "\n");
    const std::string output = dir.File(c.output);
    CQRINScriptEngine engine;
    engine.Init();
    CString error;
    bool ran = false;
    WithFileSizeLimit(c.limit, [&] { ran = engine.RunFile(script.c_str(), output.c_str(), error); });
    if (c.error) {
      EXPECT_FALSE(ran);
      EXPECT_EQ(error.str(), "cannot write \"" + output + "\"" + c.error);
    } else {
      EXPECT_TRUE(ran) << error.str();
      EXPECT_EQ(ReadFile(output), c.content);
    }
  }
}

}  // namespace
