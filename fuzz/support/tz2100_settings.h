// The TZ2100's settings as the plug-in object of the TZ2100 chip reads them,
// without a plug-in object: the chip name that the host gives at start is
// fixed here.
#pragma once

#include "tz2k_settings.h"

namespace pelkfuzz {

class Tz2100Settings : public CTZ2kSettings {
 protected:
  CString GetPluginChipName() const override { return "TZ2100"; }
};

// The shipped settings file and its folder (the GPIO settings file beside it).
std::string SampleSettingsPath();
std::string SampleGpioSettingsPath();

}  // namespace pelkfuzz
