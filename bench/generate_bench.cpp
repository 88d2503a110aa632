// P2: the generation of a new project of the sample chip against the same
// scripts in a bare Lua state whose query functions answer from a table of
// the answers the plug-in gave.
#include <benchmark/benchmark.h>

#include <boost/property_tree/xml_parser.hpp>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "bare_lua.h"
#include "bench_paths.h"
#include "framework/xml_reader.h"
#include "shared_plugin.h"

namespace {

using namespace pelkbench;

void P2_Generate(benchmark::State& state) {
  PluginInProcess& plugin = SharedPlugin();
  LoadSampleSettings(plugin);
  const std::string out = ScratchDir() + "/generate";
  std::filesystem::create_directories(out);
  for (auto _ : state) {
    plugin.Plugin().Generate(out.c_str());
    plugin.Host().ClearMessages();
  }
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
