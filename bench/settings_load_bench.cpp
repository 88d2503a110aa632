// P1: a settings load as a new project does it (the tree, the chip's
// settings with its GPIO settings file, the configuration's Init) against a
// bare read_xml of the same files, for a small and a large generated
// settings file.
#include <benchmark/benchmark.h>

#include <boost/property_tree/xml_parser.hpp>
#include <locale>
#include <map>

#include "bench_paths.h"
#include "framework/xml_reader.h"
#include "settings_generator.h"
#include "shared_plugin.h"

namespace {

using namespace pelkbench;

// The generated file of that size in the scratch folder, with a copy of the
// GPIO settings file it names beside it, as in the product.
const std::string& GeneratedSettings(int64_t bytes) {
  static std::map<int64_t, std::string> paths;
  auto it = paths.find(bytes);
  if (it == paths.end()) {
    const std::string sample = SampleSettingsPath();
    const std::string gpio = "TZ2100_gpio.ormel.xml";
    const std::string folder = sample.substr(0, sample.rfind('/'));
    WriteWholeFile(ScratchDir() + "/" + gpio, ReadWholeFile(folder + "/" + gpio));
    const std::string path = ScratchDir() + "/settings-" + std::to_string(bytes) + ".ormel.xml";
    WriteWholeFile(path, GrowSettings(ReadWholeFile(sample), static_cast<size_t>(bytes)));
    it = paths.emplace(bytes, path).first;
  }
  return it->second;
}

void P1_SettingsLoad(benchmark::State& state) {
  const std::string& path = GeneratedSettings(state.range(0));
  PluginInProcess& plugin = SharedPlugin();
  for (auto _ : state) {
    if (!plugin.Document().LoadSettingsFile(path.c_str())) {
      state.SkipWithError("the settings load failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The yardstick reads the same files as the load: the settings file and the
// GPIO settings file that it names.
void P1_ReadXml(benchmark::State& state) {
  const std::string& path = GeneratedSettings(state.range(0));
  const std::string gpio = ScratchDir() + "/TZ2100_gpio.ormel.xml";
  for (auto _ : state) {
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(path, tree, kXmlReadFlags, std::locale());
    boost::property_tree::ptree gpioTree;
    boost::property_tree::read_xml(gpio, gpioTree, kXmlReadFlags, std::locale());
    benchmark::DoNotOptimize(tree);
    benchmark::DoNotOptimize(gpioTree);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr int64_t kSmall = 40 * 1024;
constexpr int64_t kLarge = 1300 * 1024;

}  // namespace

BENCHMARK(P1_SettingsLoad)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(P1_ReadXml)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);
