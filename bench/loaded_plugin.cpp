/*
 * Keeps one plug-in host for the whole process, loaded and started on the first request, and
 * judges each generation by the result messages that the host collected.
 */
#include "loaded_plugin.h"

#include <stdexcept>

#include "bench_paths.h"

namespace pelkbench {

namespace {

struct Loaded {
  Loaded() {
    std::string error;
    if (!host.Load(PluginDir() + "/PelkVrlCpuTZ2100.so", error)) throw std::runtime_error(error);
    pelkhost::StartOptions start;
    start.rootDir = TreeDir();
    start.configDir = ConfigDir();
    start.descriptionFile = SampleDescriptionPath();
    start.vendor = "Pelk";
    start.chip = "TZ2100";
    start.target = "EVB";
    if (host.Start(start) != 0) throw std::runtime_error("the TZ2100 plug-in did not start");
    if (host.Api().NewProject(0) != 0) throw std::runtime_error("the TZ2100 plug-in refused a new project");
    host.ClearMessages();
  }
  ~Loaded() { host.Unload(); }
  pelkhost::PluginHost host;
};

}  // namespace

pelkhost::PluginHost& LoadedPlugin() {
  // A constructor that throws leaves the static uninitialised, so the next call tries the whole
  // start again.
  static Loaded loaded;
  return loaded.host;
}

bool GenerateThroughHost(pelkhost::PluginHost& host, const std::string& dir) {
  host.ClearMessages();
  host.Api().Generate(dir.c_str());
  bool ok = false;
  for (const pelkhost::HostMessage& message : host.Messages()) {
    if (message.code != QRINP_MSG_LOG || message.logKind != QRINP_LOG_RESULT) continue;
    // One failed result decides the run; the messages stay in the host until the next call clears
    // them. Without any result message, ok stays false.
    if (message.logText.find("失敗") != std::string::npos) return false;
    ok = true;
  }
  host.ClearMessages();
  return ok;
}

}  // namespace pelkbench
