// The family part of a Cortex-A/R chip's settings object: the chip entry of
// the plug-in's chip, the source-generation lists, and the lookups of the
// MPCore category.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <exception>
#include <map>
#include <string>

#include "afx/cstring.h"
#include "cpubase/source_file_set.h"
#include "model/cpu/cpu_cortex_a.h"
#include "model/ormel/chip_dual.h"
#include "model/ormel/settings.h"

namespace ORMEL {
class CQRINOrmelMPCore;
}

class CPelkVrlCpuSettingsBase : public ORMEL::CQRINOrmelSettings {};

class CCortexARSettings : public CPelkVrlCpuSettingsBase {
 public:
  CCortexARSettings() = default;
  ~CCortexARSettings() override;

  void Clear() override;
  // Reads the configurations, then the source-generation lists, from the
  // root element; an error inside either is dropped and what was read stays.
  void Parse(const ORMEL::Node& node, ORMEL::CQRINOrmelElement* parent) override;

  // A second settings file of the chip; none here.
  virtual bool LoadExtraFile(const char* settingsPath);
  // The chip sections (chips, Configurations); nothing here. The chip
  // settings read the MPCore category here.
  virtual void ParseConfigurations(const boost::property_tree::ptree& tree);
  virtual void ParseSourceGeneration(const boost::property_tree::ptree& tree);

  ORMEL::CQRINOrmelMPCore* GetMPCore() const;
  CString GetCoreName(int index) const;
  CString GetCoreDir(int index) const;
  int GetCoreId(int index) const;
  // The record with core index's defaults; an index without a core element
  // gives the record's reset values.
  CPU::Vorel::CQRINCpuCortexA CreateCore(int index) const;
  // The chip entry's count of that peripheral; 0 when it is not listed.
  int GetPeripheralCount(const char* name) const;

  // Parses the first "chip" child of chips whose name equals chipName into
  // the settings' chip record; false (the record unchanged) when none does.
  static bool LoadChip(const char* chipName, CCortexARSettings& settings,
                       const boost::property_tree::ptree& chips);

  ORMEL::CQRINOrmelChipDual chipRecord;
  SourceFileSet commonSet;
  SourceFileSet extraSet;
  std::map<CString, SourceFileSet> coreSets;

 protected:
  // What a chip's ParseConfigurations does: the chip entry named chipName
  // (the default peripheral counts when none matches), then each child of
  // Configurations in document order; a Category gets the class that
  // makeCategory gives its name (null: the element factory's). A missing
  // section or a nameless category ends the reading there, quietly; what was
  // read stays.
  template <typename MakeCategory>
  void ParseChipAndCategories(const boost::property_tree::ptree& tree, const char* chipName,
                              MakeCategory makeCategory);

  // Refuses a chip entry whose peripheral counts are beyond the limit.
  bool CheckLoaded(CString& reason) const override;
};

template <typename MakeCategory>
void CCortexARSettings::ParseChipAndCategories(const boost::property_tree::ptree& tree, const char* chipName,
                                               MakeCategory makeCategory) {
  chipRecord.Clear();
  try {
    const auto chips = tree.get_child_optional("chips");
    if (!chips) return;
    if (!LoadChip(chipName, *this, *chips)) chipRecord.SetDefaultPeripherals();

    const auto configurations = tree.get_child_optional("Configurations");
    if (!configurations) return;
    for (const ORMEL::Node& child : *configurations) {
      ORMEL::CQRINOrmelElement* element = nullptr;
      if (child.first == "Category") element = makeCategory(child.second.get<std::string>("<xmlattr>.name"));
      if (element)
        ParseAndAdopt(element, child);
      else
        ParseChildThroughFactory(child);
    }
  } catch (const std::exception&) {
    // What was read before the error stays.
  }
}
