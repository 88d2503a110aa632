/*
 * Keeps the chip's peripheral records in step with the settings and the project file. Init fills
 * them from the settings' defaults, while LoadChipPart and SaveChipPart use the same element
 * names, so a renamed element must change in both.
 */
#include "tz2k_configs.h"

#include "tz2100_traits.h"
#include "tz2k_settings.h"
#include "uart_list.h"

namespace tz2100 {

using boost::property_tree::ptree;

CTZ2kConfigs::CTZ2kConfigs(CTZ2kSettings* settings) : CCortexARConfigs(settings) {}

CTZ2kConfigs::~CTZ2kConfigs() = default;

CTZ2kSettings* CTZ2kConfigs::GetTZ2kSettings() const { return dynamic_cast<CTZ2kSettings*>(settings); }

void CTZ2kConfigs::Clear() {
  CCortexARConfigs::Clear();
  timer.Reset();
  uarts.clear();
  ports.SetDefaults();
}

void CTZ2kConfigs::Init(CCortexARSettings* newSettings) {
  CCortexARConfigs::Init(newSettings);
  // Read through the settings member, not the argument, and therefore after the base Init. The
  // cast gives null for settings of another type, and the peripheral records then stay as they
  // are.
  const CTZ2kSettings* chip = GetTZ2kSettings();
  if (!chip) return;
  intc = chip->GetIntcDefaults();
  timer = chip->GetTimerDefaults();
  const int count = chip->GetPeripheralCount("uart");
  uarts.clear();  // Init alone gives a new project's channels, whatever came before
  for (int i = 0; i < count; ++i) uarts.push_back(chip->GetUartDefaults(i));
}

bool CTZ2kConfigs::LoadChipPart(const ptree& cpu) {
  intc.Load(tz2k::ChildOrEmpty(cpu, "INTC"));
  timer.Load(tz2k::ChildOrEmpty(cpu, "Timer"));
  LoadUartElements(cpu, uarts, tz2100::kChipTraits);
  ports.Load(tz2k::ChildOrEmpty(cpu, "IO"));
  return true;
}

bool CTZ2kConfigs::SaveChipPart(ptree& cpu, const char*) {
  // add_child appends even when the name exists, so saving twice into one node would leave
  // duplicate elements.
  intc.Save(cpu.add_child("INTC", ptree()));
  timer.Save(cpu.add_child("Timer", ptree()));
  SaveUartElements(cpu, uarts, tz2100::kChipTraits);
  ports.Save(cpu.add_child("IO", ptree()));
  return true;
}

CUart* CTZ2kConfigs::GetUart(int channel) { return UartAt(uarts, channel); }

const CUart* CTZ2kConfigs::GetUart(int channel) const { return UartAt(uarts, channel); }

}  // namespace tz2100
