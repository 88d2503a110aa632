// A plug-in object whose chip document answers parameter queries from a
// table, the way the chip documents do: the value's type is chosen by key,
// whatever type the query names. Installed as thePlugin for the life of the
// object.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../support/null_plugin.h"
#include "framework/plugin_entry.h"

namespace scripttest {

class AnsweringDocument : public CQRINpDocument {
 public:
  struct Query {
    std::string key;
    int type;
    int index;
    int reserved;
    const void* requester;
  };

  CQRINConfigs* GetConfigs() override { return nullptr; }
  ORMEL::CQRINOrmelSettings* GetSettings() override { return nullptr; }
  void CreateModel() override {}
  void Reset() override {}
  bool LoadProject(const char*) override { return false; }
  bool SaveProject(const char*) override { return false; }
  bool LoadSettingsFile(const char*) override { return false; }
  int Generate(const char*, QRINpLogCallback) override { return 0; }
  int AuxStep(uint32_t, QRINpLogCallback) override { return 0; }
  bool AuxCheck(uint32_t, QRINpLogCallback) override { return false; }
  bool Check(QRINpLogCallback) override { return false; }
  int QueryPeripheral(QRINpPeriphQuery*) override { return 0; }

  int GetParam(const char* name, int type, int index, int reserved, void* value,
               const void* requester) override {
    queries.push_back({name ? name : "", type, index, reserved, requester});
    const std::string key = std::string(name ? name : "") + "#" + std::to_string(index);
    if (auto it = integers.find(key); it != integers.end()) {
      std::memcpy(value, &it->second, sizeof(int32_t));
      return 1;
    }
    if (auto it = texts.find(key); it != texts.end()) {
      std::memcpy(value, it->second.c_str(), it->second.size() + 1);
      return 1;
    }
    // Answered, but nothing written (as for a peripheral's size keys).
    if (silent.count(key)) return 1;
    return 0;
  }

  // Keys are "NAME#index".
  std::map<std::string, int32_t> integers;
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> silent;
  std::vector<Query> queries;
};

class AnsweringPlugin : public pelktest::NullPlugin, public CQRINpApp {
 public:
  AnsweringPlugin() {
    m_document = &document;
    m_previous = thePlugin;
    thePlugin = this;
  }
  ~AnsweringPlugin() override { thePlugin = m_previous; }
  AnsweringPlugin(const AnsweringPlugin&) = delete;
  AnsweringPlugin& operator=(const AnsweringPlugin&) = delete;

  AnsweringDocument document;

 private:
  CQRINpPluginBase* m_previous = nullptr;
};

}  // namespace scripttest
