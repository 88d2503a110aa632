// P3: 10 000 QRINGetParamInteger calls from a script, answered by the chip
// document of the executable's chip library, against 10 000 calls of a trivial C function from the same loop.
#include <benchmark/benchmark.h>

#include "bare_lua.h"
#include "bench_paths.h"
#include "query_plugin.h"
#include "script/script_engine.h"

namespace {

using namespace pelkbench;

std::string LoopScript(const char* function) {
  const std::string path = ScratchDir() + "/loop_" + function + ".lua";
  WriteWholeFile(path, std::string("local f = ") + function +
                           "\nlocal sum = 0\nfor i = 1, 10000 do sum = sum + f(\"CFG_UART_IPL\", 1) end\n"
                           "return sum\n");
  return path;
}

void P3_QueryCalls(benchmark::State& state) {
  PrepareQueryPlugin();
  const std::string script = LoopScript("QRINGetParamInteger");
  CQRINScriptEngine engine;
  engine.Init();
  CString error;
  for (auto _ : state) {
    if (!engine.RunFile(script.c_str(), "", error)) {
      state.SkipWithError(error.GetString());
      break;
    }
  }
}

void P3_TrivialCalls(benchmark::State& state) {
  AnswerTable none;
  BareLuaState lua(none);
  lua.RegisterTrivialFunction("Trivial");
  const std::string script = LoopScript("Trivial");
  std::string error;
  for (auto _ : state) {
    if (!lua.RunFile(script, "", error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
}

}  // namespace

BENCHMARK(P3_QueryCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(P3_TrivialCalls)->Unit(benchmark::kMicrosecond);
