// The TZ2100's settings file read as a new project reads it: the tree with
// the chip's categories, the GPIO settings file that it names (the shipped
// one lies beside the input), then the configuration built from it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/fuzz_input.h"
#include "support/tree_walk.h"
#include "support/tz2100_settings.h"
#include "tz2k_configs.h"

namespace {

void PlaceGpioSettings() {
  static const bool placed = [] {
    std::filesystem::copy_file(pelkfuzz::SampleGpioSettingsPath(),
                               pelkfuzz::WorkPath("TZ2100_gpio.ormel.xml"),
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }();
  (void)placed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelkfuzz::QuietMessageBoxes();
  PlaceGpioSettings();
  const std::string path = pelkfuzz::WriteInput(data, size, "TZ2100.ormel.xml");
  pelkfuzz::Tz2100Settings settings;
  if (!settings.LoadFile(path.c_str())) return 0;
  settings.LoadExtraFile(path.c_str());
  pelkfuzz::WalkTree(settings);
  CTZ2kConfigs configs(&settings);
  configs.Init(&settings);
  // One UART record per "uart" count, each from its channel's descriptions.
  const int uarts = settings.GetPeripheralCount("uart");
  if (uarts >= 0 && configs.uarts.size() != static_cast<size_t>(uarts)) __builtin_trap();
  (void)settings.GetIntcDefaults();
  (void)settings.GetTimerDefaults();
  for (int channel = -1; channel <= uarts; ++channel) {
    (void)settings.GetUartDefaults(channel);
    (void)settings.GetUartControlMap(channel);
    if (channel >= 0 && channel < uarts && !configs.GetUart(channel)) __builtin_trap();
  }
  for (int index = 0; index < 8; ++index) (void)settings.GetGpioSettings().GetPort(index);
  return 0;
}
