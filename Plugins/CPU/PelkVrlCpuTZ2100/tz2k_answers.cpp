// The TZ2100's parameter answers: CPU, interrupt controller, timer, UART and
// GPIO keys, each answered from the configuration or the settings (the CPU,
// interrupt-controller, timer and UART answers through the chip code that
// both libraries share).
#include "chip_answers.h"
#include "param_answer.h"
#include "pin_descriptor.h"
#include "priority_bits.h"
#include "tz2100_traits.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"
#include "uart_answers.h"

namespace tz2100 {

// The settings pointer may be null here and is passed on as it is, together with the chip id 2100.
int CTZ2kDocument::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  return AnswerCpuKey(*this, name, type, index, reserved, value, GetTZ2kSettings(),
                      tz2100::kChipTraits.chipId);
}

// Returns 0 for a key outside its prefix, which lets the query go on to the host. A missing
// configuration or settings object is passed on as a null pointer, so the shared code decides what
// can still be answered.
int CTZ2kDocument::GetIntcParam(const char* name, int type, int, int, void* value) {
  if (!StartsWith(name, "CFG_INTC_")) return 0;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  const CTZ2kSettings* chip = GetTZ2kSettings();
  return AnswerIntcKey(name, type, value, config ? &config->intc : nullptr,
                       chip ? chip->GetIntcCategory() : nullptr);
}

// Without a configuration there is no answer, but missing settings only take away the driver's
// init text, which then is null.
int CTZ2kDocument::GetTimerParam(const char* name, int type, int, int, void* value) {
  if (!StartsWith(name, "CFG_TIM_")) return 0;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return 0;
  const CTZ2kSettings* chip = GetTZ2kSettings();
  const ORMEL::CQRINOrmelVrlTimer* category = chip ? chip->GetTimerCategory() : nullptr;
  const CTimer& timer = config->timer;
  // The values are matched by position, with the level third from the front of the call's record
  // only after the use flag: flag, level, clock, init text, a fixed true, channel. The init text
  // points into the settings' own string and is not copied here.
  return AnswerTimerKey(name, type, value,
                        {timer.enable, timer.level, timer.clock,
                         category ? category->driver.init.GetString() : nullptr, true, timer.channel});
}

// Unlike the other peripheral operations, this one tests no prefix itself; AnswerUartKey receives
// the name as it came.
int CTZ2kDocument::GetUartParam(const char* name, int type, int index, int, void* value) {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  return AnswerUartKey(name, type, index, value, config ? &config->uarts : nullptr, GetTZ2kSettings(),
                       tz2100::kChipTraits);
}

int CTZ2kDocument::GetGpioParam(const char* name, int type, int index, int, void* value) {
  if (!StartsWith(name, "CFG_GPIO_")) return 0;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  const CTZ2kSettings* chip = GetTZ2kSettings();
  if (!config) return 0;
  // The count concerns the chip, not a pin, so it is answered before the index is split. It comes
  // from the settings and is 0 without them.
  if (IsKey(name, "CFG_GPIO_COUNT"))
    return AnswerInt(type, value, chip ? chip->GetPeripheralCount("gpio") : 0);

  const CGPIOPortSet& ports = config->ports;
  // Pairs a key with the function that reads its value. A lambda without captures converts to a
  // plain function pointer, so the port set is handed in at each call and the table can be static.
  struct PinKey {
    const char* key;
    int32_t (*read)(const CGPIOPortSet&, int, int);
  };
  using Port = CGPIOPort;
  // A new pin key needs just a row here. The readers index the port and pin arrays without a check
  // of their own and rely on the loop below to test the range first.
  static const PinKey kPinKeys[] = {
      {"CFG_GPIO_PIN_IS_NONE",
       [](const CGPIOPortSet& s, int m, int p) -> int32_t { return GetPinIsNone(s, m, p); }},
      {"CFG_GPIO_PIN_BIT_INDEX",
       [](const CGPIOPortSet& s, int m, int p) -> int32_t { return GetPinBitIndex(s, m, p); }},
      {"CFG_GPIO_PIN_BIT",
       [](const CGPIOPortSet& s, int m, int p) -> int32_t {
         return static_cast<int32_t>(GetPinBit(s, m, p));
       }},
      {"CFG_GPIO_PIN_SHARE_INDEX",
       [](const CGPIOPortSet& s, int m, int p) -> int32_t { return GetPinShareIndex(s, m, p); }},
      {"CFG_GPIO_PIN_REG_INDEX",
       [](const CGPIOPortSet& s, int m, int p) -> int32_t { return GetPinRegIndex(s, m, p); }},
      {"CFG_GPIO_PDR", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].pdr[p]; }},
      {"CFG_GPIO_PCR", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].pcr[p]; }},
      {"CFG_GPIO_PODR", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].podr[p]; }},
      {"CFG_GPIO_IEN", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].ien[p]; }},
      {"CFG_GPIO_CDS", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].cds[p]; }},
      {"CFG_GPIO_IMASK", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].imask[p]; }},
      {"CFG_GPIO_INTEV", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].intev[p]; }},
      {"CFG_GPIO_INTSE", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].intse[p]; }},
      {"CFG_GPIO_INTBE", [](const CGPIOPortSet& s, int m, int p) -> int32_t { return s.ports[m].intbe[p]; }},
  };
  for (const PinKey& k : kPinKeys) {
    if (!IsKey(name, k.key)) continue;
    // Port in bits 8..15, pin in bits 0..7; the higher bits are not looked at.
    const int port = (index >> 8) & 0xFF;
    // Index 0x0203 gives port 2, pin 3; 0x10203 gives the same, as bit 16 is masked off.
    const int pin = index & 0xFF;
    // The masks have made both numbers non-negative, so testing the upper bound is enough. An
    // index out of range returns 0, the same as an unknown key.
    if (port >= CGPIOPortSet::kPortCount || pin >= Port::kPinCount) return 0;
    return AnswerInt(type, value, k.read(ports, port, pin));
  }
  return 0;
}

// Narrows the family's result to 1 or 0: any value other than 1 counts as not answered.
int CTZ2kDocument::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CCortexARDocument::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

}  // namespace tz2100
