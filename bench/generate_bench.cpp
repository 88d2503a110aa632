// P2: the generation of a new project of the sample chip by the loaded
// plug-in against the same scripts in bare Lua states whose query functions
// answer from a table of the answers that the chip document gives.
#include <benchmark/benchmark.h>

#include <boost/property_tree/xml_parser.hpp>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "bare_lua.h"
#include "bench_paths.h"
#include "framework/xml_reader.h"
#include "loaded_plugin.h"
#include "shared_plugin.h"

namespace {

using namespace pelkbench;

void P2_Generate(benchmark::State& state) {
  pelkhost::PluginHost& host = LoadedPlugin();
  const std::string out = ScratchDir() + "/generate";
  if (!GenerateThroughHost(host, out)) {
    state.SkipWithError("the generation of the sample failed");
    return;
  }
  for (auto _ : state) GenerateThroughHost(host, out);
}

// The scripts of the sample settings and the answers they get, recorded once
// through the plug-in's own query functions.
struct BareJob {
  BareJob() {
    boost::property_tree::ptree settings;
    boost::property_tree::read_xml(SampleSettingsPath(), settings, kXmlReadFlags, std::locale());
    const std::string out = ScratchDir() + "/bare";
    std::filesystem::create_directories(out);
    lists = CollectScriptLists(settings, PluginDir(), out);
    PluginInProcess& plugin = SharedPlugin();
    LoadSampleSettings(plugin);
    RecordingAnswers recording(answers);
    if (!RunBareLists(lists, recording, error)) return;
    // The table serves the bare memory measurement too.
    if (const char* path = std::getenv("PELK_BENCH_ANSWERS")) answers.Save(path);
  }
  std::vector<ScriptList> lists;
  AnswerTable answers;
  std::string error;
};

void P2_BareScripts(benchmark::State& state) {
  static BareJob job;
  if (!job.error.empty()) {
    state.SkipWithError(job.error.c_str());
    return;
  }
  std::string error;
  for (auto _ : state) {
    if (!RunBareLists(job.lists, job.answers, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
}

}  // namespace

BENCHMARK(P2_Generate)->Unit(benchmark::kMillisecond);
BENCHMARK(P2_BareScripts)->Unit(benchmark::kMillisecond);
