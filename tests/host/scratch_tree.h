// A copy of the ready tree's TZ2100 plug-in, its scripts and its
// configuration folder in a folder of the test's own, so that a test can
// change the settings file and add scripts; and pelk-host run on it as a
// separate process.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "../support/temp_dir.h"

namespace pelktest {

struct ProcessResult {
  bool exited = false;  // ended by exit, not by a signal or the time limit
  int status = -1;      // the exit status, or the signal
  std::string output;   // standard output and error, interleaved
  double seconds = 0;
};

class ScratchTree {
 public:
  ScratchTree();

  std::string PluginPath() const { return m_dir.File("plugins/PelkVrlCpuTZ2100.so"); }
  std::string ConfigDir() const { return m_dir.File("cfg"); }
  std::string SettingsPath() const { return m_dir.File("cfg/Vorel/Cpu/TZ2100/TZ2100.ormel.xml"); }
  std::string File(const std::string& name) const { return m_dir.File(name); }

  // Replaces the first occurrence of text in the settings file; a test
  // failure when it is not there.
  void EditSettings(const std::string& text, const std::string& replacement) const;
  // A script beside the plug-in, as the settings file names it
  // ("script/NAME").
  void WriteScript(const std::string& name, const std::string& text) const;

  // pelk-host on this tree with the verbs, in the tree's folder; killed
  // after limitSeconds. A non-zero addressSpace caps its address space
  // (bytes), so that its allocations fail beyond it.
  ProcessResult RunHost(const std::vector<std::string>& verbs, int limitSeconds = 120,
                        size_t addressSpace = 0) const;

 private:
  TempDir m_dir;
};

}  // namespace pelktest
