// A chip library's plug-in object in this process, started on the sample data
// with a recording host frame; fixture settings and project files go into a
// temporary folder. Chip names the library's classes and files:
//   using Plugin, Document, Settings, Configs;
//   static constexpr const char* kName;          // "TZ2100"
//   static constexpr const char* kGpioSettings;  // its GPIO settings file, or null
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxdll.h"
#include "framework/module_resource.h"
#include "framework/plugin_entry.h"
#include "host/plugin_host.h"
#include "model/kernel/kernel_obj_base.h"
#include "model/ormel/mpcore.h"
#include "temp_dir.h"

namespace pelktest {

template <typename Chip>
class ChipPluginTest : public ::testing::Test {
 protected:
  using ChipPlugin = typename Chip::Plugin;
  using ChipDocument = typename Chip::Document;

  void SetUp() override {
    plugin = new ChipPlugin;
    thePlugin = theCurrentPlugin = plugin;
    const std::string tree = PELK_TREE_DIR;
    root = tree;
    config = tree + "/cfg";
    QRINpStartInfo start{host.Frame(), language, root.c_str(), config.c_str()};
    QRINpChipNames names{"Pelk", chipName.c_str(), target.c_str()};
    plugin->Start(&start, &names, (config + "/Vorel/PelkVrlCpu" + Chip::kName + ".xml").c_str());
    host.ClearMessages();
  }

  void TearDown() override {
    if (thePlugin) thePlugin->Finish();
    thePlugin = theCurrentPlugin = nullptr;
    // What unloading the library would end.
    AfxTermExtensionModule(GetPluginExtensionModule(), TRUE);
  }

  ChipDocument& Document() { return *dynamic_cast<ChipDocument*>(plugin->m_document); }
  typename Chip::Settings& Settings() { return *Document().GetTZ2kSettings(); }
  typename Chip::Configs& Configs() { return *Document().GetTZ2kConfigs(); }

  // The sample settings file of the chip, and one beside it.
  std::string SampleSettingsPath(const std::string& file = std::string(Chip::kName) + ".ormel.xml") const {
    return config + "/Vorel/Cpu/" + Chip::kName + "/" + file;
  }

  // Loads a settings file given as text (and the GPIO file beside it, when
  // named) into the document.
  bool LoadSettingsText(const std::string& xml, const std::string& gpioXml = std::string()) {
    if (!gpioXml.empty()) folder.Write("gpio.xml", gpioXml);
    // As every open or new project does.
    Document().Reset();
    return Document().LoadSettingsFile(folder.Write("settings.xml", xml).c_str());
  }
  bool LoadSampleSettings() {
    Document().Reset();
    return Document().LoadSettingsFile(SampleSettingsPath().c_str());
  }

  int QueryInt(const char* key, int index = 0, const void* requester = nullptr) {
    int32_t value = -12345;
    lastAnswer = Document().GetParam(key, QRINP_PARAM_INT, index, 0, &value, requester);
    return value;
  }
  std::string QueryText(const char* key, int index = 0) {
    char buffer[256] = "<untouched>";
    lastAnswer = Document().GetParam(key, QRINP_PARAM_STR, index, 0, buffer, nullptr);
    return buffer;
  }

  // The log records a callback receives.
  static std::vector<QRINpLogRecord>& Records() {
    static std::vector<QRINpLogRecord> records;
    return records;
  }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
  static void Collect(const QRINpLogRecord* record) {
    Records().push_back(*record);
    Texts().push_back(record->text ? record->text : "");
  }
  static void ClearCollected() {
    Records().clear();
    Texts().clear();
  }

  std::string chipName = Chip::kName;
  std::string target = "EVB";
  uint16_t language = 1041;
  pelkhost::PluginHost host;
  ChipPlugin* plugin = nullptr;
  std::string root;
  std::string config;
  TempDir folder;
  int lastAnswer = 0;
};

// A settings file with the given chips and Configurations content and the
// given SourceGeneration content.
inline std::string SettingsXml(const std::string& chips, const std::string& configurations,
                               const std::string& generation = "<Common/>") {
  return "<?xml version='1.0' encoding='utf-8'?><Settings><Identity fileversion='1'/><chips>" + chips +
         "</chips><Configurations>" + configurations + "</Configurations><SourceGeneration>" + generation +
         "</SourceGeneration></Settings>";
}

}  // namespace pelktest
