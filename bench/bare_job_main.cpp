// The yardstick of P4: what the main job needs at the least, in a process of
// its own: a read_xml of the settings file and of the GPIO settings files
// that its chips name, kept while the settings' scripts run in bare Lua
// states answering from a table of recorded answers.
//
//   pelk_bare_job SETTINGS PLUGIN_DIR OUTPUT_DIR [ANSWERS]
#include <boost/property_tree/xml_parser.hpp>
#include <cstdio>
#include <filesystem>
#include <locale>
#include <string>
#include <vector>

#include "bare_lua.h"
#include "framework/xml_reader.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SETTINGS PLUGIN_DIR OUTPUT_DIR [ANSWERS]\n", argv[0]);
    return 2;
  }
  try {
    boost::property_tree::ptree settings;
    boost::property_tree::read_xml(argv[1], settings, kXmlReadFlags, std::locale());
    const std::string folder = std::filesystem::path(argv[1]).parent_path().string();
    std::vector<boost::property_tree::ptree> gpio;
    const boost::property_tree::ptree none;
    const auto chips = settings.get_child_optional("Settings.chips");
    for (const auto& chip : chips ? *chips : none) {
      const std::string port = chip.second.get<std::string>("port", "");
      if (chip.first != "chip" || port.empty()) continue;
      gpio.emplace_back();
      boost::property_tree::read_xml(folder + "/" + port, gpio.back(), kXmlReadFlags, std::locale());
    }
    std::filesystem::create_directories(argv[3]);
    pelkbench::AnswerTable answers;
    if (argc > 4 && !answers.Load(argv[4])) {
      std::fprintf(stderr, "cannot read the answers %s\n", argv[4]);
      return 1;
    }
    std::string error;
    if (!pelkbench::RunBareLists(pelkbench::CollectScriptLists(settings, argv[2], argv[3]), answers, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
