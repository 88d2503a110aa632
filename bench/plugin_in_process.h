// A chip's plug-in object in this process, started on the ready tree's data
// the way the host starts it, with a stand-in host frame, and given a new
// project (settings and pages).
#pragma once

#include <stdexcept>
#include <string>

#include "bench_paths.h"
#include "framework/plugin_entry.h"
#include "host/plugin_host.h"

namespace pelkbench {

template <typename PluginClass, typename DocumentClass>
class ChipInProcess {
 public:
  explicit ChipInProcess(const std::string& chip) : m_plugin(new PluginClass) {
    thePlugin = theCurrentPlugin = m_plugin;
    const std::string root = TreeDir();
    const std::string config = ConfigDir();
    const std::string description = ChipDescriptionPath(chip);
    QRINpStartInfo start{m_host.Frame(), 1041, root.c_str(), config.c_str()};
    QRINpChipNames names{"Pelk", chip.c_str(), "EVB"};
    if (m_plugin->Start(&start, &names, description.c_str()) != 0)
      throw std::runtime_error("the " + chip + " plug-in object did not start");
    if (m_plugin->NewProject(0) != 0)
      throw std::runtime_error("the " + chip + " plug-in object refused a new project");
    m_host.ClearMessages();
  }
  ~ChipInProcess() {
    if (thePlugin) thePlugin->Finish();
    thePlugin = theCurrentPlugin = nullptr;
  }
  ChipInProcess(const ChipInProcess&) = delete;
  ChipInProcess& operator=(const ChipInProcess&) = delete;

  PluginClass& Plugin() { return *m_plugin; }
  DocumentClass& Document() {
    auto* document = dynamic_cast<DocumentClass*>(m_plugin->m_document);
    if (!document) throw std::logic_error("the plug-in object has no chip document");
    return *document;
  }
  pelkhost::PluginHost& Host() { return m_host; }

 private:
  pelkhost::PluginHost m_host;
  PluginClass* m_plugin;
};

}  // namespace pelkbench
