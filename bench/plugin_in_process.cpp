/*
 * Runs the chip's plug-in object directly in this process: construction publishes it in the
 * framework's globals and starts it with a new project, destruction finishes it.
 */
#include "plugin_in_process.h"

#include <stdexcept>

#include "bench_paths.h"
#include "framework/plugin_entry.h"

namespace pelkbench {

PluginInProcess::PluginInProcess() : m_plugin(new CPelkVrlCpuTZ2100) {
  thePlugin = theCurrentPlugin = m_plugin;
  const std::string root = TreeDir();
  const std::string config = ConfigDir();
  // The structure holds raw pointers into root and config, so both strings must outlive the Start
  // call.
  QRINpStartInfo start{m_host.Frame(), 1041, root.c_str(), config.c_str()};
  QRINpChipNames names{"Pelk", "TZ2100", "EVB"};
  if (m_plugin->Start(&start, &names, SampleDescriptionPath().c_str()) != 0)
    throw std::runtime_error("the TZ2100 plug-in object did not start");
  if (m_plugin->NewProject(0) != 0)
    throw std::runtime_error("the TZ2100 plug-in object refused a new project");
  m_host.ClearMessages();
}

PluginInProcess::~PluginInProcess() {
  if (thePlugin) thePlugin->Finish();
  thePlugin = theCurrentPlugin = nullptr;
}

CTZ2kDocument& PluginInProcess::Document() {
  // The cast gives null for a missing document as well as for one of another class.
  auto* document = dynamic_cast<CTZ2kDocument*>(m_plugin->m_document);
  if (!document) throw std::logic_error("the plug-in object has no TZ2100 document");
  return *document;
}

}  // namespace pelkbench
