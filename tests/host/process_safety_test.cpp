// pelk-host as a separate process on inputs that used to end it: a huge
// peripheral count in the settings file and a script that calls os.exit.
#include <gtest/gtest.h>

#include <string>

#include "../support/text_helpers.h"
#include "scratch_tree.h"

namespace {

using pelktest::ProcessResult;
using pelktest::ScratchTree;

using pelktest::Contains;

// What a sanitizer or the C++ runtime prints when the process goes wrong.
bool SaysSomethingWentWrong(const std::string& output) {
  return Contains(output, "AddressSanitizer") || Contains(output, "runtime error") ||
         Contains(output, "LeakSanitizer") || Contains(output, "terminate called");
}

}  // namespace

TEST(PelkHostProcess, AHugePeripheralCountIsRefusedAtOnce) {
  for (const char* count : {"2000000000", "100000", "1025"}) {
    SCOPED_TRACE(count);
    ScratchTree tree;
    tree.EditSettings("uart=\"4\"", std::string("uart=\"") + count + "\"");
    const ProcessResult r = tree.RunHost({"new", "pages"});
    ASSERT_TRUE(r.exited) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;  // the open verbs answer 0 also when the settings do not load
    EXPECT_LT(r.seconds, 20.0);
    EXPECT_TRUE(Contains(r.output, "XMLException Error at file \"" + tree.SettingsPath() + "\", line 0\n" +
                                       "  Message: chip \"TZ2100\": the peripheral count uart=\"" + count +
                                       "\" is above the limit of 1024\n"))
        << r.output;
    EXPECT_TRUE(Contains(r.output, "new: 0\n")) << r.output;
    EXPECT_FALSE(Contains(r.output, "UART")) << "no UART page: " << r.output;
    EXPECT_FALSE(SaysSomethingWentWrong(r.output)) << r.output;
  }
}

TEST(PelkHostProcess, AScriptCallingOsExitFailsAloneAndTheRunGoesOn) {
  for (const char* call : {"os.exit(0)", "os.exit(3)", "os.exit()"}) {
    SCOPED_TRACE(call);
    ScratchTree tree;
    // The common list runs after the core and driver lists, with the pages
    // built: ending the process there would lose every unsaved project.
    tree.WriteScript("exit.lua", std::string("io.write('before the exit\\n') io.flush() ") + call + "\n");
    tree.EditSettings("<file>script/TZ2100/tz2100_cpu.h.lua</file>\n        <file>script/TZ2100/gpio_config",
                      "<file>script/exit.lua</file>\n        <file>script/TZ2100/gpio_config");
    const ProcessResult r = tree.RunHost({"new", "pages", "generate", "out", "check", "save", "after.pkx"});
    ASSERT_TRUE(r.exited) << "status " << r.status << "\n" << r.output;
    EXPECT_EQ(r.status, 1) << "a failed entry fails the generation: " << r.output;
    EXPECT_TRUE(Contains(r.output, "before the exit\n")) << r.output;
    EXPECT_TRUE(Contains(r.output, "os.exit: a generation script cannot end the host\n")) << r.output;
    EXPECT_TRUE(Contains(r.output, "out/gpio_config.c :成功\n")) << "the list goes on: " << r.output;
    EXPECT_TRUE(Contains(r.output, "check: passed\n")) << "the verbs after it run: " << r.output;
    EXPECT_TRUE(Contains(r.output, "save: 1\n")) << r.output;
    EXPECT_FALSE(SaysSomethingWentWrong(r.output)) << r.output;
  }
}
