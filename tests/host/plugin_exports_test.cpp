// Each plug-in library exports its entry functions and resource table and
// nothing else, so that two plug-ins whose classes share names can live in
// one host process.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// Collects the first field of each line that nm prints, which in its posix format is the symbol's
// name. Errors go into the same pipe, so their first words would land in the set too; the check on
// pclose reports the failed command by name. If the pipe cannot be opened, the set is empty and
// the required names are then missed.
std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
  const std::string command = "nm -D --defined-only --format=posix '" + library + "' 2>&1";
  std::set<std::string> symbols;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return symbols;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    if (!name.empty()) symbols.insert(name);
  }
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return symbols;
}

class PluginExports : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(PluginExports, ExactlyTheEntryFunctionsAndTheResourceTable) {
  const std::string library = std::string(PELK_TREE_DIR) + "/plugins/" + GetParam() + ".so";
  const std::set<std::string> symbols = DefinedDynamicSymbols(library);
  const std::set<std::string> allowed{"GetPluginApi", "QRINpStartPlugin", "QRINpFinishPlugin",
                                      "PelkModuleResources"};
  // The two loops check opposite directions. A missing entry function fails the first, an extra
  // symbol fails the second, and the resource table is allowed without being required.
  for (const char* required : {"GetPluginApi", "QRINpStartPlugin", "QRINpFinishPlugin"})
    EXPECT_EQ(symbols.count(required), 1u) << required << " is not exported by " << library;
  for (const std::string& symbol : symbols)
    EXPECT_EQ(allowed.count(symbol), 1u) << library << " also exports " << symbol;
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, PluginExports,
                         ::testing::Values("PelkVrlCpuTZ2100", "PefqZeyNqnWV8138"));
