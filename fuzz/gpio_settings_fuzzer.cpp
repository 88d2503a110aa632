// The GPIO settings file of the TZ2100: ports, pins with their function
// lists, and the register choices.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gpio_settings.h"
#include "support/fuzz_input.h"
#include "support/tree_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelkfuzz::QuietMessageBoxes();
  const std::string path = pelkfuzz::WriteInput(data, size, "TZ2100_gpio.ormel.xml");
  tz2100::CGPIOSettings settings;
  // Input that the settings refuse is an ordinary outcome and ends the run.
  if (!settings.LoadFile(path.c_str())) return 0;
  pelkfuzz::WalkTree(settings);
  // Asks one port below and one above the range 0 to 7; an answer for -1 or 8 traps.
  for (int port = -1; port <= 8; ++port) {
    const ORMEL::COrmelPort* found = settings.GetPort(port);
    if (!found) continue;
    if (port < 0 || port > 7) __builtin_trap();
    // Goes from one below the first pin up to pinCount itself, one past the last index, so GetPin
    // has to cope with both ends.
    for (int pin = -1; pin <= found->pinCount; ++pin) {
      const ORMEL::COrmelPin* p = found->GetPin(pin);
      if (p) (void)p->GetFunctionCombo();
    }
  }
  const ORMEL::CQRINOrmelElement* choices[] = {
      settings.GetPdr(),   settings.GetPcr(),   settings.GetPodr(),  settings.GetIen(),  settings.GetCdsCtl(),
      settings.GetImask(), settings.GetIntev(), settings.GetIntse(), settings.GetIntbe()};
  for (const ORMEL::CQRINOrmelElement* choice : choices) {
    // A getter may answer null, so each choice is tested before its tree is walked.
    if (choice) pelkfuzz::WalkTree(*choice);
  }
  return 0;
}
