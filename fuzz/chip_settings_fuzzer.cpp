// A chip's settings file read as a new project reads it: the tree with the
// chip's categories, the chip's second settings file when it has one (the
// TZ2100's GPIO settings; the shipped one lies beside the input), then the
// configuration built from it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/chip_settings.h"
#include "support/fuzz_input.h"
#include "support/tree_walk.h"
#include "tz2k_configs.h"

using PELK_FUZZ_CHIP_NAMESPACE::CTZ2kConfigs;

namespace {

void PlaceExtraSettings() {
#ifdef PELK_FUZZ_CHIP_EXTRA_FILE
  static const bool placed = [] {
    std::filesystem::copy_file(pelkfuzz::SampleDataFile(PELK_FUZZ_CHIP_EXTRA_FILE),
                               pelkfuzz::WorkPath(PELK_FUZZ_CHIP_EXTRA_FILE),
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }();
  (void)placed;
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelkfuzz::QuietMessageBoxes();
  PlaceExtraSettings();
  const std::string path = pelkfuzz::WriteInput(data, size, PELK_FUZZ_CHIP ".ormel.xml");
  pelkfuzz::ChipSettings settings;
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
#ifdef PELK_FUZZ_CHIP_EXTRA_FILE
  for (int index = 0; index < 8; ++index) (void)settings.GetGpioSettings().GetPort(index);
#endif
  return 0;
}
