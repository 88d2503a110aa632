// The family document base: owns the chip's settings and configuration and
// carries out reset, project load and save in both flavours, and the
// settings load. The chip documents create the model and answer the rest.
#pragma once

#include <memory>
#include <vector>

#include "framework/plugin_interfaces.h"

// An item of the document's list; nothing in the system adds one.
class CPelkVrlCpuDocItem {
 public:
  virtual ~CPelkVrlCpuDocItem() = default;
};

class CPelkVrlCpuDocBase : public CQRINpDocument {
 public:
  CPelkVrlCpuDocBase() = default;
  ~CPelkVrlCpuDocBase() override;
  CPelkVrlCpuDocBase(const CPelkVrlCpuDocBase&) = delete;
  CPelkVrlCpuDocBase& operator=(const CPelkVrlCpuDocBase&) = delete;

  CQRINConfigs* GetConfigs() override { return configs; }
  ORMEL::CQRINOrmelSettings* GetSettings() override { return settings; }
  void Reset() override;
  // Either flavour; the extension is not looked at.
  bool LoadProject(const char* projectPath) override;
  // By the extension, letter case exact: "pkx" or "xml"; anything else is
  // refused without writing.
  bool SaveProject(const char* projectPath) override;
  bool LoadSettingsFile(const char* settingsPath) override;

  virtual bool SavePkx(const char* projectPath);
  // The project, then the style sheet beside it; false when either fails.
  virtual bool SaveXml(const char* projectPath);

  size_t GetItemCount() const { return items.size(); }

  // The style sheet's source and target for a project saved at projectPath
  // (exposed for the save and its tests).
  static bool StyleSheetPaths(const char* styleSheet, uint16_t language, const char* projectPath,
                              CString& source, CString& target);

 protected:
  std::vector<std::unique_ptr<CPelkVrlCpuDocItem>> items;
  ORMEL::CQRINOrmelSettings* settings = nullptr;  // owned; made by the chip document's CreateModel
  CQRINConfigs* configs = nullptr;                // owned; likewise
};
