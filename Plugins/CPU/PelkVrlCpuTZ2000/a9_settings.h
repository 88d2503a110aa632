// The Cortex-A9 layer of a chip's settings: the lookups of the interrupt
// controller's and the private timer's categories and the record defaults
// that their control descriptions give.
#pragma once

#include <exception>
#include <string>

#include "cpubase/cortex_ar_settings.h"
#include "intc_record.h"
#include "model/ormel/vrl_intc.h"
#include "ormel_ptimer.h"
#include "ptimer_record.h"

class CA9Settings : public CCortexARSettings {
 public:
  CA9Settings() = default;
  ~CA9Settings() override;

  // The cores, the interrupt controller and the private timer; the chip
  // settings replace it with their own category list.
  void ParseConfigurations(const boost::property_tree::ptree& tree) override;

  ORMEL::CQRINOrmelVrlINTC* GetIntcCategory() const;
  CIntc GetIntcDefaults() const;
  ORMEL::CQRINOrmelVrlPTimer* GetTimerCategory() const;
  CPTimer GetTimerDefaults() const;

 protected:
  // The chip name that the host gave the plug-in at start.
  virtual CString GetPluginChipName() const;
  // Reads the chip entry, then each category of Configurations: the named
  // ones get the class that make gives them (null: the element factory's).
  template <typename MakeCategory>
  void ParseChipAndCategories(const boost::property_tree::ptree& tree, MakeCategory make);
};

template <typename MakeCategory>
void CA9Settings::ParseChipAndCategories(const boost::property_tree::ptree& tree, MakeCategory make) {
  chipRecord.Clear();
  // A missing section or a nameless category ends the reading here, quietly;
  // the generation lists are still read after it.
  try {
    const auto chips = tree.get_child_optional("chips");
    if (!chips) return;
    if (!LoadChip(GetPluginChipName(), *this, *chips)) chipRecord.SetDefaultPeripherals();

    const auto configurations = tree.get_child_optional("Configurations");
    if (!configurations) return;
    for (const ORMEL::Node& child : *configurations) {
      ORMEL::CQRINOrmelElement* element = nullptr;
      if (child.first == "Category") element = make(child.second.get<std::string>("<xmlattr>.name"));
      if (element)
        ParseAndAdopt(element, child);
      else
        ParseChildThroughFactory(child);
    }
  } catch (const std::exception&) {
    // What was read before the error stays.
  }
}
