/*
 * Turns the chip's settings file into categories and derives default records from them.
 * ParseConfigurations creates a category object for each known name; the getters look these up
 * again and the defaults functions read their control descriptions. The lookups can give null, so
 * defaults can be asked for even when a category is absent.
 */
#include "tz2k_settings.h"

#include <exception>
#include <string>

#include "control_values.h"
#include "cpubase/cpu_plugin_base.h"
#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "intc_settings.h"
#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/mpcore.h"
#include "model/ormel/spin_box.h"
#include "tz2100_traits.h"
#include "uart_list.h"
#include "uart_settings.h"

namespace tz2100 {

using boost::property_tree::ptree;
using tz2k::TakeCheck;
using tz2k::TakeClock;
using tz2k::TakeItemData;
using tz2k::TakePos;

CTZ2kSettings::~CTZ2kSettings() = default;

// Yields an empty name when the loaded plug-in is not of the CPU base type.
CString CTZ2kSettings::GetPluginChipName() const {
  const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
  return plugin ? plugin->GetChipName() : CString();
}

// The callback creates the category object for a name and returns null for one it does not know.
// The names must match those used for lookup, such as "Timer" in GetTimerCategory.
void CTZ2kSettings::ParseConfigurations(const ptree& tree) {
  ParseChipAndCategories(tree, GetPluginChipName(), [](const std::string& name) -> ORMEL::CQRINOrmelElement* {
    if (name == "MPCore") return new ORMEL::CQRINOrmelMPCore();
    if (name == "INTC") return new ORMEL::CQRINOrmelVrlINTC();
    if (name == "Timer") return new ORMEL::CQRINOrmelVrlTimer();
    if (name == "UART") return new ORMEL::CQRINOrmelVrlUart();
    return nullptr;
  });
}

// A chip without GPIO has no port file to read, which counts as success. Otherwise the file named
// in the chip record is looked for relative to the folder of the settings file.
bool CTZ2kSettings::LoadExtraFile(const char* settingsPath) {
  if (GetPeripheralCount("gpio") < 1) return true;
  const CString path = AppendDataPath(GetParentDirectory(settingsPath), chipRecord.port);
  return m_gpio.LoadFile(path);
}

ORMEL::CQRINOrmelVrlINTC* CTZ2kSettings::GetIntcCategory() const { return FindIntcCategory(*this); }

ORMEL::CQRINOrmelVrlTimer* CTZ2kSettings::GetTimerCategory() const {
  return dynamic_cast<ORMEL::CQRINOrmelVrlTimer*>(FindChild("Timer"));
}

CIntc CTZ2kSettings::GetIntcDefaults() const { return IntcDefaults(GetIntcCategory()); }

// Starts from the record's own initial values, so without a Timer category the result is in use,
// channel 0, level 224 and 24000000 Hz.
CTimer CTZ2kSettings::GetTimerDefaults() const {
  CTimer timer;
  if (ORMEL::CQRINOrmelVrlTimer* category = GetTimerCategory()) {
    const ORMEL::CQRINOrmelUIContainer& map = category->GetControlMap();
    TakeCheck(map, "IDC_CHK_USE", timer.enable);
    TakeItemData(map, "IDC_CB_CH", timer.channel);
    TakePos(map, "IDC_ED_IMASK", timer.level);
    TakeClock(map, "IDC_ED_CLKIN", timer.clock);
  }
  return timer;
}

// The UART channels, through the chip code that both libraries share.
ORMEL::CQRINOrmelUIContainer& CTZ2kSettings::s_emptyControlMap = EmptyUartControlMap();

ORMEL::CQRINOrmelVrlUart* CTZ2kSettings::GetUartCategory() const { return FindUartCategory(*this); }

ORMEL::CQRINOrmelVrlUart::Channel* CTZ2kSettings::GetUartChannel(int channel) const {
  return UartChannelAt(GetUartCategory(), channel);
}

CUart CTZ2kSettings::GetUartDefaults(int channel) const {
  return UartDefaults(GetUartChannel(channel), tz2100::kChipTraits);
}

// Returns a reference, so an unknown channel needs a lasting object to refer to. Unknown channels
// share this one map, and a change made through it would show up for each of them.
ORMEL::CQRINOrmelUIContainer& CTZ2kSettings::GetUartControlMap(int channel) const {
  ORMEL::CQRINOrmelVrlUart::Channel* ch = GetUartChannel(channel);
  return ch ? FilledUartControlMap(*ch, tz2100::kChipTraits) : s_emptyControlMap;
}

}  // namespace tz2100
