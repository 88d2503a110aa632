// The family part of a Cortex-A/R chip's configuration: one core record per
// core, and the project file's CPU element down to the Core elements. The
// chip configurations add their peripherals through the hooks.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <vector>

#include "model/cpu/configs.h"
#include "model/cpu/cpu_cortex_a.h"

class CCortexARSettings;

class CPelkVrlCpuConfigsBase : public CQRINConfigs {};

class CCortexARConfigs : public CPelkVrlCpuConfigsBase {
 public:
  enum { kFileVersion = 300, kPluginVersion = 100 };

  explicit CCortexARConfigs(CCortexARSettings* settings) : settings(settings) {}
  ~CCortexARConfigs() override;

  // Loads the CPU element of a project file; false when the file does not
  // read, lacks PelkProject or CPU, or the CPU element has no MPCore. A
  // failed load leaves the configuration a new project has (built from the
  // settings), also when a hook throws.
  bool Load(const char* projectPath, void* reserved) override;
  // Re-reads the host's file, puts in the one CPU element and writes it back.
  bool Save(const char* projectPath, const CQRINConfigsVersion* version) override;
  bool SaveXml(const char* projectPath, const CQRINConfigsVersion* version) override;
  void Clear() override;

  // A non-null settings object replaces the current one; then the cores are
  // rebuilt with the settings' defaults.
  virtual void Init(CCortexARSettings* newSettings);
  virtual bool ReadVersions(const boost::property_tree::ptree& cpu);
  virtual bool LoadCores(const boost::property_tree::ptree& cpu);
  virtual bool LoadChipPart(const boost::property_tree::ptree& cpu);
  virtual bool SaveChip(boost::property_tree::ptree& cpu, const char* flavour);
  virtual bool SaveCores(boost::property_tree::ptree& cpu, const char* flavour);
  virtual bool SaveChipPart(boost::property_tree::ptree& cpu, const char* flavour);

  CCortexARSettings* settings;  // not owned
  std::vector<CPU::Vorel::CQRINCpuCortexA> cores;

 private:
  // Clear, then Init from the current settings.
  void StartAfresh();
  bool SaveFlavour(const char* projectPath, const CQRINConfigsVersion* version, const char* flavour);
};
