// A chip's settings as the plug-in object of that chip reads them, without a
// plug-in object: the chip name that the host gives at start is fixed at
// build time (PELK_FUZZ_CHIP), as is the folder of the chip's shipped data.
#pragma once

#include <string>

#include "tz2k_settings.h"

namespace pelkfuzz {

class ChipSettings : public PELK_FUZZ_CHIP_NAMESPACE::CTZ2kSettings {
 protected:
  CString GetPluginChipName() const override { return PELK_FUZZ_CHIP; }
};

// The chip's shipped settings file, and a file of the same folder.
std::string SampleSettingsPath();
std::string SampleDataFile(const char* name);

}  // namespace pelkfuzz
