// The TZ2100's parameter answers: CPU, interrupt controller, timer, UART and
// GPIO keys, each answered from the configuration or the settings.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "cpubase/cpu_plugin_base.h"
#include "framework/plugin_entry.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/mpcore.h"
#include "param_answer.h"
#include "pin_descriptor.h"
#include "priority_bits.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace {

bool Is(const char* name, const char* key) { return std::strcmp(name, key) == 0; }

// Every query passes the prefix checks of the answers before its own, so
// they are done in place rather than by a library call.
inline bool StartsWith(const char* name, const char* prefix) {
  for (; *prefix; ++name, ++prefix)
    if (*name != *prefix) return false;
  return true;
}

int AnswerInt(int type, void* value, int32_t answer) {
  WriteIntAnswer(type, value, answer);
  return 1;
}

int AnswerText(int type, void* value, const char* answer) {
  WriteTextAnswer(type, value, answer);
  return 1;
}

}  // namespace

int CTZ2kDocument::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  // The family writes its integers directly; take them here and write them
  // in the form the query asks for.
  int32_t family = 0;
  if (CCortexARDocument::GetCpuParam(name, QRINP_PARAM_INT, index, reserved, &family) == 1)
    return AnswerInt(type, value, family);

  // Every key of the chip's own begins so; scripts ask the other keys often,
  // so they are turned away before any lookup.
  if (!StartsWith(name, "CFG_CPU")) return 0;
  if (Is(name, "CFG_CPUID")) return AnswerInt(type, value, 2100);
  if (Is(name, "CFG_CPU_TARGET")) {
    const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
    return AnswerText(type, value, plugin ? plugin->GetTargetName().GetString() : "");
  }
  const CTZ2kSettings* chip = GetTZ2kSettings();
  const ORMEL::CQRINOrmelMPCore* mpcore = chip ? chip->GetMPCore() : nullptr;
  const int coreCount = mpcore ? mpcore->GetCoreCount() : 0;
  if (Is(name, "CFG_CPU_CORE_COUNT")) return AnswerInt(type, value, coreCount);
  if (Is(name, "CFG_CPU_CORE_DIR")) return AnswerText(type, value, "");
  const bool coreKey = Is(name, "CFG_CPU_COREID") || Is(name, "CFG_CPU_CORE");
  if (!coreKey) return 0;
  // An index that names no core is no query of these keys.
  if (index < 0 || index >= coreCount) return 0;
  if (Is(name, "CFG_CPU_COREID")) return AnswerInt(type, value, chip->GetCoreId(index));
  return AnswerText(type, value, chip->GetCoreName(index));
}

int CTZ2kDocument::GetIntcParam(const char* name, int type, int, int, void* value) {
  if (!StartsWith(name, "CFG_INTC_")) return 0;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  const int bits = config ? config->intc.bits : 0;
  if (Is(name, "CFG_INTC_INIT")) {
    const CTZ2kSettings* chip = GetTZ2kSettings();
    const ORMEL::CQRINOrmelVrlINTC* category = chip ? chip->GetIntcCategory() : nullptr;
    return AnswerText(type, value, category ? category->driver.init.GetString() : "");
  }
  if (Is(name, "CFG_INTC_PBIT")) return AnswerInt(type, value, bits);
  if (Is(name, "CFG_INTC_PM") || Is(name, "CFG_INTC_PMAX")) return AnswerInt(type, value, PriorityMask(bits));
  if (Is(name, "CFG_INTC_PS")) return AnswerInt(type, value, PriorityStep(bits));
  if (Is(name, "CFG_INTC_PMIN")) return AnswerInt(type, value, PriorityLowest(bits));
  return 0;
}

int CTZ2kDocument::GetTimerParam(const char* name, int type, int, int, void* value) {
  if (!StartsWith(name, "CFG_TIM_")) return 0;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return 0;
  const CTimer& timer = config->timer;
  if (Is(name, "CFG_TIM_USE")) return AnswerInt(type, value, timer.enable ? 1 : 0);
  if (Is(name, "CFG_TIM_CH")) return AnswerInt(type, value, timer.channel);
  if (Is(name, "CFG_TIM_IPL")) return AnswerInt(type, value, timer.level);
  if (Is(name, "CFG_TIM_CLK"))
    return AnswerInt(type, value, static_cast<int32_t>(static_cast<uint32_t>(timer.clock)));
  if (Is(name, "CFG_TIM_INIT")) {
    const CTZ2kSettings* chip = GetTZ2kSettings();
    const ORMEL::CQRINOrmelVrlTimer* category = chip ? chip->GetTimerCategory() : nullptr;
    return AnswerText(type, value, category ? category->driver.init.GetString() : "");
  }
  return 0;
}

int CTZ2kDocument::GetUartParam(const char* name, int type, int index, int, void* value) {
  if (!StartsWith(name, "CFG_PERIPH_UART") && !StartsWith(name, "CFG_UART")) return 0;
  enum class Kind { kCount, kInit, kReg, kId, kInt };
  struct Key {
    Kind kind;
    int32_t (*read)(const CUart&);
  };
  // Scripts ask these keys in loops over the channels: a table hashed on
  // the few characters that tell them apart finds one with a single
  // comparison.
  struct KeyHash {
    size_t operator()(std::string_view k) const {
      const size_t n = k.size();
      return n < 2 ? n
                   : n * 131 + static_cast<unsigned char>(k[n - 1]) * 31 +
                         static_cast<unsigned char>(k[n - 2]) * 7 + static_cast<unsigned char>(k[n / 2]);
    }
  };
  static const std::unordered_map<std::string_view, Key, KeyHash> kKeys = {
      {"CFG_PERIPH_UART", {Kind::kCount, nullptr}},
      {"CFG_UART_COUNT", {Kind::kCount, nullptr}},
      {"CFG_UART_INIT", {Kind::kInit, nullptr}},
      {"CFG_UART_REG", {Kind::kReg, nullptr}},
      {"CFG_PERIPH_UARTID", {Kind::kId, nullptr}},
      {"CFG_UARTID", {Kind::kId, nullptr}},
      {"CFG_PERIPH_UART_USE", {Kind::kInt, [](const CUart& u) -> int32_t { return u.enable ? 1 : 0; }}},
      {"CFG_UART_USE", {Kind::kInt, [](const CUart& u) -> int32_t { return u.enable ? 1 : 0; }}},
      {"CFG_UART_IPL", {Kind::kInt, [](const CUart& u) -> int32_t { return u.level; }}},
      {"CFG_UART_TXBUFSZ", {Kind::kInt, [](const CUart& u) -> int32_t { return u.txBuffer; }}},
      {"CFG_UART_RXBUFSZ", {Kind::kInt, [](const CUart& u) -> int32_t { return u.rxBuffer; }}},
      {"CFG_UART_XOFF", {Kind::kInt, [](const CUart& u) -> int32_t { return u.xoff; }}},
      {"CFG_UART_XON", {Kind::kInt, [](const CUart& u) -> int32_t { return u.xon; }}},
      {"CFG_UART_CLK",
       {Kind::kInt,
        [](const CUart& u) -> int32_t { return static_cast<int32_t>(static_cast<uint32_t>(u.clock)); }}},
      {"CFG_UART_RTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.rxTrigger; }}},
      {"CFG_UART_TTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.txTrigger; }}},
      {"CFG_UART_FIFO", {Kind::kInt, [](const CUart& u) -> int32_t { return u.fifo ? 1 : 0; }}},
  };
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) return 0;
  const Key& key = found->second;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return 0;
  switch (key.kind) {
    case Kind::kCount:
      return AnswerInt(type, value, static_cast<int32_t>(config->uarts.size()));
    case Kind::kInit: {
      const CTZ2kSettings* chip = GetTZ2kSettings();
      const ORMEL::CQRINOrmelVrlUart* category = chip ? chip->GetUartCategory() : nullptr;
      return AnswerText(type, value, category ? category->driver.init.GetString() : "");
    }
    case Kind::kReg: {
      const CTZ2kSettings* chip = GetTZ2kSettings();
      const ORMEL::CQRINOrmelVrlUart::Channel* channel = chip ? chip->GetUartChannel(index) : nullptr;
      if (!channel) return 0;
      return AnswerText(type, value, channel->GetUartReg());
    }
    case Kind::kId:
    case Kind::kInt:
      break;
  }
  // An index that names no UART record is no query of these keys.
  const CUart* uart = config->GetUart(index);
  if (!uart) return 0;
  if (key.kind == Kind::kId) return AnswerText(type, value, uart->id);
  return AnswerInt(type, value, key.read(*uart));
}

int CTZ2kDocument::GetGpioParam(const char* name, int type, int index, int, void* value) {
  if (!StartsWith(name, "CFG_GPIO_")) return 0;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  const CTZ2kSettings* chip = GetTZ2kSettings();
  if (!config) return 0;
  if (Is(name, "CFG_GPIO_COUNT")) return AnswerInt(type, value, chip ? chip->GetPeripheralCount("gpio") : 0);

  const CGPIOPortSet& ports = config->ports;
  struct PinKey {
    const char* key;
    int32_t (*read)(const CGPIOPortSet&, int, int);
  };
  using Port = CGPIOPort;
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
    if (!Is(name, k.key)) continue;
    // Port in bits 8..15, pin in bits 0..7; the higher bits are not looked at.
    const int port = (index >> 8) & 0xFF;
    const int pin = index & 0xFF;
    if (port >= CGPIOPortSet::kPortCount || pin >= Port::kPinCount) return 0;
    return AnswerInt(type, value, k.read(ports, port, pin));
  }
  return 0;
}

int CTZ2kDocument::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CCortexARDocument::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}
