/*
 * Turns the chip description into categories and derives the default records from their controls.
 * ParseConfigurations must have run before the category lookups can find anything; until then they
 * give null.
 */
#include "a9_settings.h"

#include <exception>
#include <string>

#include "control_values.h"
#include "cpubase/cpu_plugin_base.h"
#include "framework/plugin_entry.h"
#include "intc_settings.h"
#include "model/ormel/mpcore.h"

namespace tz2000 {

using boost::property_tree::ptree;

// During destruction a derived class's parts are already gone, so the call names the version it
// runs.
CA9Settings::~CA9Settings() { CCortexARSettings::Clear(); }

CString CA9Settings::GetPluginChipName() const {
  const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
  return plugin ? plugin->GetChipName() : CString();
}

void CA9Settings::ParseConfigurations(const ptree& tree) {
  // Chooses the element class by category name; a name outside these three gives null, so no
  // object is made for it.
  ParseChipAndCategories(tree, GetPluginChipName(), [](const std::string& name) -> ORMEL::CQRINOrmelElement* {
    if (name == "MPCore") return new ORMEL::CQRINOrmelMPCore();
    if (name == "INTC") return new ORMEL::CQRINOrmelVrlINTC();
    if (name == "PrivateTimer") return new ORMEL::CQRINOrmelVrlPTimer();
    return nullptr;
  });
}

ORMEL::CQRINOrmelVrlINTC* CA9Settings::GetIntcCategory() const { return FindIntcCategory(*this); }

ORMEL::CQRINOrmelVrlPTimer* CA9Settings::GetTimerCategory() const {
  return dynamic_cast<ORMEL::CQRINOrmelVrlPTimer*>(FindChild("PrivateTimer"));
}

CIntc CA9Settings::GetIntcDefaults() const { return IntcDefaults(GetIntcCategory()); }

CPTimer CA9Settings::GetTimerDefaults() const {
  CPTimer timer;
  // Without the category the record's own initial values stand: in use, level 240, clock
  // 200000000.
  if (ORMEL::CQRINOrmelVrlPTimer* category = GetTimerCategory()) {
    const ORMEL::CQRINOrmelUIContainer& map = category->GetControlMap();
    tz2k::TakeCheck(map, "IDC_CHK_PTIMER_USE", timer.enable);
    tz2k::TakePos(map, "IDC_ED_PTIMER_IMASK", timer.level);
    tz2k::TakeClock(map, "IDC_ED_PTIMER_CLK", timer.clock);
  }
  return timer;
}

}  // namespace tz2000
