/*
 * Adds the UART channels to the Cortex-A9 records. Init, LoadChipPart and SaveChipPart each run
 * the layer's version first and then handle the channel list.
 */
#include "tz2k_configs.h"

#include "tz2000_traits.h"
#include "tz2k_settings.h"
#include "uart_list.h"

namespace tz2000 {

using boost::property_tree::ptree;

CTZ2kConfigs::CTZ2kConfigs(CTZ2kSettings* settings) : CA9Configs(settings) {}

CTZ2kConfigs::~CTZ2kConfigs() = default;

CTZ2kSettings* CTZ2kConfigs::GetTZ2kSettings() const { return dynamic_cast<CTZ2kSettings*>(settings); }

void CTZ2kConfigs::Clear() {
  // Repeats the steps of CA9Configs::Clear instead of calling it, so a step added there is needed
  // here too.
  CCortexARConfigs::Clear();
  ptimer.Reset();
  uarts.clear();
}

void CTZ2kConfigs::Init(CCortexARSettings* newSettings) {
  CA9Configs::Init(newSettings);
  const CTZ2kSettings* chip = GetTZ2kSettings();
  if (!chip) return;
  const int count = chip->GetPeripheralCount("uart");
  uarts.clear();  // Init alone gives a new project's channels, whatever came before
  // A count of 3 gives the defaults of channels 0, 1 and 2, in that order.
  for (int i = 0; i < count; ++i) uarts.push_back(chip->GetUartDefaults(i));
}

bool CTZ2kConfigs::LoadChipPart(const ptree& cpu) {
  CA9Configs::LoadChipPart(cpu);
  LoadUartElements(cpu, uarts, tz2000::kChipTraits);
  return true;
}

bool CTZ2kConfigs::SaveChipPart(ptree& cpu, const char* flavour) {
  CA9Configs::SaveChipPart(cpu, flavour);
  SaveUartElements(cpu, uarts, tz2000::kChipTraits);
  return true;
}

// The pointer leads into the vector, so adding channels or clearing the list can invalidate it.
CUart* CTZ2kConfigs::GetUart(int channel) { return UartAt(uarts, channel); }

const CUart* CTZ2kConfigs::GetUart(int channel) const { return UartAt(uarts, channel); }

}  // namespace tz2000
