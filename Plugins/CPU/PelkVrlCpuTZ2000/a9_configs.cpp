/*
 * Fills the interrupt-controller and timer records either from the settings' controls, in Init, or
 * from the project's CPU element, in LoadChipPart. SaveChipPart writes the same two elements back.
 */
#include "a9_configs.h"

#include "a9_settings.h"

namespace tz2000 {

using boost::property_tree::ptree;

CA9Configs::~CA9Configs() = default;

CA9Settings* CA9Configs::GetA9Settings() const { return dynamic_cast<CA9Settings*>(settings); }

void CA9Configs::Clear() {
  CCortexARConfigs::Clear();
  ptimer.Reset();
}

void CA9Configs::Init(CCortexARSettings* newSettings) {
  CCortexARConfigs::Init(newSettings);
  const CA9Settings* a9 = GetA9Settings();
  // The cast also fails for settings of another type; both records then keep the values they had.
  if (!a9) return;
  intc = a9->GetIntcDefaults();
  ptimer = a9->GetTimerDefaults();
}

bool CA9Configs::LoadChipPart(const ptree& cpu) {
  intc.Load(tz2k::ChildOrEmpty(cpu, "INTC"));
  ptimer.Load(tz2k::ChildOrEmpty(cpu, "Timer"));
  return true;
}

bool CA9Configs::SaveChipPart(ptree& cpu, const char*) {
  intc.Save(cpu.add_child("INTC", ptree()));
  ptimer.Save(cpu.add_child("Timer", ptree()));
  return true;
}

}  // namespace tz2000
