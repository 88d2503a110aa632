// A chip library of the ready tree loaded into the stand-in host and started
// as the configurator starts it: on the tree's configuration folder, its
// description named through $(PELK_CFG_VRL).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/plugin_host.h"

namespace pelktest {

// The library file of the chip ("TZ2100") in the ready tree.
inline std::string ChipLibrary(const std::string& chip) {
  return std::string(PELK_TREE_DIR) + "/plugins/PelkVrlCpu" + chip + ".so";
}

inline pelkhost::StartOptions ChipStartOptions(const std::string& chip, const std::string& target = "EVB",
                                               uint16_t language = 1041) {
  pelkhost::StartOptions options;
  options.rootDir = PELK_TREE_DIR;
  options.configDir = std::string(PELK_TREE_DIR) + "/cfg";
  options.descriptionFile = "$(PELK_CFG_VRL)/PelkVrlCpu" + chip + ".xml";
  options.vendor = "Pelk";
  options.chip = chip;
  options.target = target;
  options.language = language;
  return options;
}

// Loads the library of options.chip into host and starts it; a failure says
// which step failed.
inline ::testing::AssertionResult StartChipPlugin(pelkhost::PluginHost& host,
                                                  const pelkhost::StartOptions& options) {
  std::string error;
  if (!host.Load(ChipLibrary(options.chip), error))
    return ::testing::AssertionFailure() << "cannot load " << ChipLibrary(options.chip) << ": " << error;
  const int started = host.Start(options);
  if (started != 0) return ::testing::AssertionFailure() << options.chip << " did not start: " << started;
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult StartChipPlugin(pelkhost::PluginHost& host, const std::string& chip,
                                                  const std::string& target = "EVB",
                                                  uint16_t language = 1041) {
  return StartChipPlugin(host, ChipStartOptions(chip, target, language));
}

}  // namespace pelktest
