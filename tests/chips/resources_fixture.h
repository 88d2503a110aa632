// A chip library of the ready tree and its English satellite loaded as
// modules, for reading their resources. Chip is a chip struct of a suite
// (tests/tz2100/plugin_fixture.h, ...).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/chip_host.h"
#include "win/version.h"
#include "win/windows.h"

namespace pelktest {

inline std::string String(HMODULE module, UINT id) {
  const char* text = PelkFindString(module, id);
  return text ? text : "<missing>";
}

// A text of the Japanese string table of the library's version block.
inline std::string VersionString(const std::string& library, const char* key) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(library.c_str(), &handle);
  if (size == 0) return "<no block>";
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(library.c_str(), handle, size, block.data())) return "<unread>";
  void* value = nullptr;
  UINT length = 0;
  const std::string query = std::string("\\StringFileInfo\\041104b0\\") + key;
  if (!VerQueryValueA(block.data(), query.c_str(), &value, &length)) return "<absent>";
  return static_cast<const char*>(value);
}

template <typename Chip>
class ChipResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin = LoadLibraryA(ChipLibrary(Chip::kName).c_str());
    satellite = LoadLibraryA(SatelliteLibrary().c_str());
    ASSERT_NE(plugin, nullptr);
    ASSERT_NE(satellite, nullptr);
  }
  void TearDown() override {
    if (satellite) FreeLibrary(satellite);
    if (plugin) FreeLibrary(plugin);
  }

  static std::string SatelliteLibrary() {
    return std::string(PELK_TREE_DIR) + "/plugins/PelkVrlCpu" + Chip::kName + ".1033.so";
  }

  HMODULE plugin = nullptr;
  HMODULE satellite = nullptr;
};

}  // namespace pelktest
