// The TZ2100 plug-in object in this process, started on the ready tree's
// data the way the host starts it, with a stand-in host frame.
#pragma once

#include <memory>

#include "host/plugin_host.h"
#include "plugin_tz2100.h"
#include "tz2k_document.h"

namespace pelkbench {

class PluginInProcess {
 public:
  // Starts the object and opens a new project (settings and pages).
  PluginInProcess();
  ~PluginInProcess();
  PluginInProcess(const PluginInProcess&) = delete;
  PluginInProcess& operator=(const PluginInProcess&) = delete;

  CPelkVrlCpuTZ2100& Plugin() { return *m_plugin; }
  CTZ2kDocument& Document();
  pelkhost::PluginHost& Host() { return m_host; }

 private:
  pelkhost::PluginHost m_host;
  CPelkVrlCpuTZ2100* m_plugin;
};

}  // namespace pelkbench
