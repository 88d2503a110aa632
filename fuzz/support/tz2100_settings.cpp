/*
 * Builds the paths of two TZ2100 settings files below the source tree that PELK_SOURCE_DIR names.
 */
#include "support/tz2100_settings.h"

namespace pelkfuzz {

std::string SampleSettingsPath() {
  return std::string(PELK_SOURCE_DIR) + "/data/TZ2100/cfg/Vorel/Cpu/TZ2100/TZ2100.ormel.xml";
}

std::string SampleGpioSettingsPath() {
  return std::string(PELK_SOURCE_DIR) + "/data/TZ2100/cfg/Vorel/Cpu/TZ2100/TZ2100_gpio.ormel.xml";
}

}  // namespace pelkfuzz
