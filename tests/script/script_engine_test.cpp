/*
 * Runs small Lua scripts through CQRINScriptEngine and checks their output, their error texts and
 * the state they leave behind. A script is put into a temporary folder, Init creates the Lua
 * state, and RunFile takes the script path and an output path, which the script gets from
 * QRINGetOutputFile. A failure comes back as false with its text in the CString. Cases that could
 * block or run away do this in a forked child through RunBounded, which hands back one line of
 * text for the parent to compare.
 */
#include "script/script_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../support/bounded_child.h"
#include "answering_plugin.h"
#include "script/script_functions.h"
#include "script_folder.h"

namespace {

using scripttest::ReadFile;
using scripttest::ScriptFolder;

// The same reader script runs in two engines: it finds 42 in the one where the setter ran and nil
// in the next, so globals belong to the engine's state and not to the process.
TEST(ScriptEngine, GlobalsLiveForOneEngineOnly) {
  ScriptFolder dir;
  const std::string setter = dir.Stage("set_global.lua");
  const std::string reader = dir.Stage("read_global.lua");
  CString error;
  {
    CQRINScriptEngine engine;
    engine.Init();
    ASSERT_TRUE(engine.RunFile(setter.c_str(), dir.File("unused").c_str(), error)) << error.str();
    ASSERT_TRUE(engine.RunFile(reader.c_str(), dir.File("first").c_str(), error)) << error.str();
  }
  CQRINScriptEngine next;
  next.Init();
  ASSERT_TRUE(next.RunFile(reader.c_str(), dir.File("second").c_str(), error)) << error.str();
  EXPECT_EQ(ReadFile(dir.File("first")), "42");
  EXPECT_EQ(ReadFile(dir.File("second")), "nil");
}

TEST(ScriptEngine, ASecondInitKeepsTheStateAndItsGlobals) {
  ScriptFolder dir;
  const std::string setter = dir.Stage("set_global.lua");
  const std::string reader = dir.Stage("read_global.lua");
  CString error;
  CQRINScriptEngine engine;
  engine.Init();
  ASSERT_TRUE(engine.RunFile(setter.c_str(), dir.File("unused").c_str(), error)) << error.str();
  // Init on an engine that already has a state must not replace it: a fresh state would make the
  // reader write "nil" instead of "42".
  engine.Init();
  ASSERT_TRUE(engine.RunFile(reader.c_str(), dir.File("after").c_str(), error)) << error.str();
  EXPECT_EQ(ReadFile(dir.File("after")), "42");
}

TEST(ScriptEngine, RunFileSetsScriptAndOutputPaths) {
  ScriptFolder dir;
  const std::string script = dir.Stage("read_global.lua");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  ASSERT_TRUE(engine.RunFile(script.c_str(), dir.File("out.c").c_str(), error)) << error.str();
  EXPECT_EQ(engine.scriptPath.str(), script);
  // The output path lives outside the engine, in CurrentOutputFile, and QRINGetOutputFile must
  // report the same path to scripts. A later RunFile on another engine therefore overwrites it.
  EXPECT_EQ(CurrentOutputFile.str(), dir.File("out.c"));
  EXPECT_STREQ(QRINGetOutputFile(), dir.File("out.c").c_str());
  EXPECT_TRUE(error.IsEmpty());
}

TEST(ScriptEngine, LibrariesOfEveryEngine) {
  ScriptFolder dir;
  const std::string script = dir.Stage("libraries.lua");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  ASSERT_TRUE(engine.RunFile(script.c_str(), dir.File("mask.h").c_str(), error)) << error.str();
  EXPECT_EQ(ReadFile(dir.File("mask.h")), "00000030");
}

// The expected text is a function because messages contain the script's path, which is known only
// after the test has made its temporary folder. A plain function pointer is enough since the
// lambdas capture nothing.
struct ErrorCase {
  const char* name;
  const char* script;
  std::string (*expected)(const std::string& path);
};

// GoogleTest finds this by argument-dependent lookup and shows the script name for a parameter
// instead of its raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.script; }

class ScriptErrors : public testing::TestWithParam<ErrorCase> {};

// The whole message is compared, so an added prefix or a stack traceback would fail the case.
TEST_P(ScriptErrors, GiveLuasMessage) {
  ScriptFolder dir;
  const std::string script = dir.Stage(GetParam().script);
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  EXPECT_FALSE(engine.RunFile(script.c_str(), dir.File("out").c_str(), error));
  EXPECT_EQ(error.str(), GetParam().expected(script));
}

// The cases that raise a number, a table or nil ignore the path, because their messages carry no
// position. The last lambda makes each name part of the test's name, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    testing::Values(
        ErrorCase{"TextWithPosition", "raise_error.lua", [](const std::string& p) { return p + ":3: x"; }},
        ErrorCase{"RuntimeError", "runtime_error.lua",
                  [](const std::string& p) { return p + ":2: attempt to index local 't' (a nil value)"; }},
        ErrorCase{"SyntaxError", "syntax_error.lua",
                  [](const std::string& p) { return p + ":2: unexpected symbol near '='"; }},
        ErrorCase{"Number", "raise_number.lua", [](const std::string&) { return std::string("12"); }},
        ErrorCase{"Table", "raise_table.lua",
                  [](const std::string&) { return std::string("(error object is a table value)"); }},
        ErrorCase{"Nil", "raise_nil.lua",
                  [](const std::string&) { return std::string("(error object is a nil value)"); }}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(ScriptEngine, MissingScriptGivesLoadMessage) {
  ScriptFolder dir;
  const std::string missing = dir.File("absent.lua");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  EXPECT_FALSE(engine.RunFile(missing.c_str(), dir.File("out").c_str(), error));
  EXPECT_EQ(error.str(), "cannot open " + missing + ": No such file or directory");
  // The script path is recorded even when the file cannot be opened.
  EXPECT_EQ(engine.scriptPath.str(), missing);
}

// A fifo would block the load for ever and a device would feed it without
// end: only a regular file is loaded, and the next script still runs.
TEST(ScriptEngine, AScriptThatIsNotARegularFileFailsWithoutBeingOpened) {
  ScriptFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.c.lua").c_str(), 0600), 0);
  // The link itself lies in the folder but leads to a device, so a check that looked at the link
  // without following it would not give the expected reason.
  ASSERT_EQ(::symlink("/dev/zero", dir.File("zero.c.lua").c_str()), 0);
  std::filesystem::create_directory(dir.File("folder.c.lua"));
  const std::string next = dir.Stage("set_global.lua");
  struct Case {
    std::string script;
    std::string reason;
  };
  const Case cases[] = {{dir.File("fifo.c.lua"), "not a regular file"},
                        {"/dev/zero", "not a regular file"},
                        {dir.File("zero.c.lua"), "not a regular file"},
                        {dir.File("folder.c.lua"), "Is a directory"}};
  for (const Case& c : cases) {
    // The engine is created inside the child, so a load that blocks is ended by the alarm there.
    // The parent then gets "(ended by signal ...)" from Answer, which fails the comparison instead
    // of hanging the test run.
    const pelktest::BoundedOutcome outcome = pelktest::RunBounded([&] {
      CQRINScriptEngine engine;
      engine.Init();
      CString error;
      const bool ran = engine.RunFile(c.script.c_str(), dir.File("out").c_str(), error);
      // A second error variable keeps the first message intact for the answer.
      CString nextError;
      const bool nextRan = engine.RunFile(next.c_str(), dir.File("unused").c_str(), nextError);
      return std::string(ran ? "ran" : "failed: ") + error.str() + (nextRan ? "; next ran" : "; next failed");
    });
    EXPECT_EQ(outcome.Answer(), "failed: cannot open " + c.script + ": " + c.reason + "; next ran");
  }
}

// loadfile and dofile inside a script take a named file as the engine takes a
// script: only a regular file; and os.exit fails the script instead of
// ending the host.
TEST(ScriptEngine, FilesAScriptLoadsAreRegularFilesAndItCannotEndTheHost) {
  ScriptFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.lua").c_str(), 0600), 0);
  // The chunk shows whether arguments and several results pass through: dofile gives it no
  // argument, so 40 + 2 = 42 and 'second' come back, while calling the loaded chunk with 1 gives 1
  // + 2 = 3.
  dir.Write("module.lua", "local a, b = ... return (a or 40) + 2, 'second'\n");
  const std::string module = dir.File("module.lua");
  const std::string fifo = dir.File("fifo.lua");
  struct Case {
    std::string body;
    std::string answer;
  };
  // For a file that is refused, loadfile returns nil and the message to the script, which goes on,
  // while dofile raises the message and so fails the run.
  const Case cases[] = {
      {"local x, y = dofile('" + module + "') result = x .. ' ' .. y", "ran: 42 second"},
      {"result = loadfile('" + module + "')(1)", "ran: 3"},
      {"local f, e = loadfile('" + fifo + "') result = tostring(f) .. ' ' .. e",
       "ran: nil cannot open " + fifo + ": not a regular file"},
      {"dofile('" + fifo + "')", "failed: cannot open " + fifo + ": not a regular file"},
      {"dofile('/dev/zero')", "failed: cannot open /dev/zero: not a regular file"},
      {"os.exit(0)",
       "failed: " + dir.File("case.lua") + ":1: os.exit: a generation script cannot end the host"},
  };
  for (const Case& c : cases) {
    const std::string script = dir.Write(
        "case.lua", c.body + " local o = io.open(QRINGetOutputFile(), 'w') o:write(result) o:close()\n");
    const pelktest::BoundedOutcome outcome = pelktest::RunBounded([&] {
      CQRINScriptEngine engine;
      engine.Init();
      CString error;
      const bool ran = engine.RunFile(script.c_str(), dir.File("out").c_str(), error);
      // The output is read only after a successful run, since a failed one may leave the file of
      // an earlier case in place. The child leaves through _exit, so the folder is not removed
      // until the parent's dir goes out of scope.
      return ran ? "ran: " + ReadFile(dir.File("out")) : "failed: " + error.str();
    });
    EXPECT_EQ(outcome.Answer(), c.answer) << c.body;
  }
}

// The script is loaded as Lua's loadfile would: named "@" + its path, a first
// line starting with "#" skipped but counted, a precompiled chunk taken too.
TEST(ScriptEngine, ScriptsLoadAsLuasLoadfileLoadsThem) {
  ScriptFolder dir;
  const std::string shebang = dir.Write("shebang.lua", "#!/usr/bin/lua\nlocal t = nil\nreturn t.x\n");
  // No newline ends this line, so skipping it reaches the end of the file; what remains is an
  // empty chunk, which runs successfully.
  const std::string onlyShebang = dir.Write("only.lua", "# nothing else");
  const std::string dumper = dir.Write("dump.lua",
                                       "local f = assert(io.open(QRINGetOutputFile(), 'wb'))\n"
                                       "f:write(string.dump(function() error('from the dump') end))\n"
                                       "f:close()\n");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  EXPECT_FALSE(engine.RunFile(shebang.c_str(), dir.File("out").c_str(), error));
  EXPECT_EQ(error.str(), shebang + ":3: attempt to index local 't' (a nil value)");
  EXPECT_TRUE(engine.RunFile(onlyShebang.c_str(), dir.File("out").c_str(), error)) << error.str();

  const std::string dumped = dir.File("dumped.lua");
  // The dumper's output file is the next script to run, so this step has to succeed first.
  ASSERT_TRUE(engine.RunFile(dumper.c_str(), dumped.c_str(), error)) << error.str();
  EXPECT_FALSE(engine.RunFile(dumped.c_str(), dir.File("out").c_str(), error));
  EXPECT_EQ(error.str(), dumper + ":2: from the dump");
}

TEST(ScriptEngine, FailedScriptLeavesTheStateUsable) {
  ScriptFolder dir;
  const std::string setter = dir.Stage("set_global.lua");
  const std::string failing = dir.Stage("raise_error.lua");
  const std::string reader = dir.Stage("read_global.lua");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  ASSERT_TRUE(engine.RunFile(setter.c_str(), dir.File("a").c_str(), error));
  ASSERT_FALSE(engine.RunFile(failing.c_str(), dir.File("b").c_str(), error));
  CString next;
  // Reading 42 here shows that the global set before the failure survived it, not merely that
  // another script can run.
  ASSERT_TRUE(engine.RunFile(reader.c_str(), dir.File("c").c_str(), next)) << next.str();
  EXPECT_EQ(ReadFile(dir.File("c")), "42");
}

TEST(ScriptEngine, WithoutStateEveryScriptFails) {
  ScriptFolder dir;
  const std::string script = dir.Stage("set_global.lua");
  CQRINScriptEngine engine;  // never initialised
  EXPECT_FALSE(engine.HasState());
  CString error;
  EXPECT_FALSE(engine.RunFile(script.c_str(), dir.File("out").c_str(), error));
  EXPECT_EQ(error.str(), "cannot create Lua state");
  // The output path is set even though no script could run.
  EXPECT_EQ(CurrentOutputFile.str(), dir.File("out"));
}

TEST(ScriptEngine, ScriptsQueryTheDocument) {
  // The plug-in is not passed to the engine by any call here; it only has to exist while the
  // script runs. Values are stored under "key#index", so "CFG_UART_IPL#1" answers a query for
  // CFG_UART_IPL with index 1.
  scripttest::AnsweringPlugin plugin;
  plugin.document.texts["CFG_CHIP_NAME#0"] = "TZ2100";
  plugin.document.silent["CFG_PERIPH_NETBUF_SIZE#0"] = true;
  plugin.document.integers["CFG_UART_IPL#1"] = 5;
  plugin.document.integers["CFG_NEGATIVE#0"] = -2;
  ScriptFolder dir;
  const std::string script = dir.Stage("query_values.lua");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  ASSERT_TRUE(engine.RunFile(script.c_str(), dir.File("values").c_str(), error)) << error.str();
  EXPECT_EQ(ReadFile(dir.File("values")),
            "string:TZ2100\n"
            "string:\n"
            "nil\n"
            "number:5\n"
            "number:-2\n"
            "number:0\n");
  // An ASSERT, because the lines below index into the list and would read past its end if queries
  // were missing.
  ASSERT_EQ(plugin.document.queries.size(), 6u);
  // The fourth query belongs to the fourth output line, "number:5". It shows that the index
  // reaches the document and that a script's query names no requester.
  const auto& q = plugin.document.queries[3];
  EXPECT_EQ(q.key, "CFG_UART_IPL");
  EXPECT_EQ(q.type, QRINP_PARAM_INT);
  EXPECT_EQ(q.index, 1);
  EXPECT_EQ(q.reserved, 0);
  EXPECT_EQ(q.requester, nullptr);
  EXPECT_EQ(plugin.document.queries[0].type, QRINP_PARAM_STR);
}

}  // namespace
