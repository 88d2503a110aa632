// The chip description file, read twice into one object: the second read
// replaces the chip list, and every entry must point at its own description.
#include <cstddef>
#include <cstdint>

#include "cpubase/chip_description.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelkfuzz::QuietMessageBoxes();
  const std::string path = pelkfuzz::WriteInput(data, size, "chips.xml");
  ChipDescription description;
  CString error;
  if (!LoadChipDescription(error, path.c_str(), description)) {
    if (error.IsEmpty()) __builtin_trap();
    return 0;
  }
  const size_t count = description.chips.size();
  if (!LoadChipDescription(error, path.c_str(), description) || description.chips.size() != count)
    __builtin_trap();
  const ChipDescription copy(description);
  for (const ChipEntry& chip : copy.chips) {
    if (chip.owner != &copy) __builtin_trap();
    const auto found = FindChip(copy, chip.name);
    if (found == copy.chips.end() || found->name != chip.name) __builtin_trap();
    for (const ChipTarget& target : chip.targets) {
      if (FindTarget(chip, target.name) == chip.targets.end()) __builtin_trap();
    }
  }
  return 0;
}
