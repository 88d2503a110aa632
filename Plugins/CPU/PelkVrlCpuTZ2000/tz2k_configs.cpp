#include "tz2k_configs.h"

#include <string>

#include "tz2k_settings.h"

using boost::property_tree::ptree;

CTZ2kConfigs::CTZ2kConfigs(CTZ2kSettings* settings) : CA9Configs(settings) {}

CTZ2kConfigs::~CTZ2kConfigs() = default;

CTZ2kSettings* CTZ2kConfigs::GetTZ2kSettings() const { return dynamic_cast<CTZ2kSettings*>(settings); }

void CTZ2kConfigs::Clear() {
  CCortexARConfigs::Clear();
  ptimer.Reset();
  uarts.clear();
}

void CTZ2kConfigs::Init(CCortexARSettings* newSettings) {
  CA9Configs::Init(newSettings);
  const CTZ2kSettings* chip = GetTZ2kSettings();
  if (!chip) return;
  const int count = chip->GetPeripheralCount("uart");
  for (int i = 0; i < count; ++i) uarts.push_back(chip->GetUartDefaults(i));
}

bool CTZ2kConfigs::LoadChipPart(const ptree& cpu) {
  CA9Configs::LoadChipPart(cpu);
  for (const ptree::value_type& child : cpu) {
    if (child.first != "UART") continue;
    CUart uart;
    if (!child.second.empty()) uart.Load(child.second);
    uarts.push_back(uart);
  }
  return true;
}

bool CTZ2kConfigs::SaveChipPart(ptree& cpu, const char* flavour) {
  CA9Configs::SaveChipPart(cpu, flavour);
  for (size_t n = 0; n < uarts.size(); ++n) {
    ptree& node = cpu.add_child("UART", ptree());
    node.add("<xmlattr>.name", "UART" + std::to_string(n));
    uarts[n].Save(node);
  }
  return true;
}

CUart* CTZ2kConfigs::GetUart(int channel) {
  return channel >= 0 && channel < static_cast<int>(uarts.size()) ? &uarts[static_cast<size_t>(channel)]
                                                                  : nullptr;
}

const CUart* CTZ2kConfigs::GetUart(int channel) const {
  return channel >= 0 && channel < static_cast<int>(uarts.size()) ? &uarts[static_cast<size_t>(channel)]
                                                                  : nullptr;
}
