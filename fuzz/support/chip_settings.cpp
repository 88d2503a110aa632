/*
 * Joins build-time macros into paths; the chip name has to be a string literal.
 */
#include "support/chip_settings.h"

namespace pelkfuzz {

std::string SampleDataFile(const char* name) { return std::string(PELK_FUZZ_CHIP_DATA_DIR) + "/" + name; }

std::string SampleSettingsPath() { return SampleDataFile(PELK_FUZZ_CHIP ".ormel.xml"); }

}  // namespace pelkfuzz
