// The UART keys: the channel records of the configuration and the UART
// category of the settings ("CFG_UART_CLK" only where a channel has a
// clock), compiled against this library's own document.
#include <string_view>
#include <unordered_map>

#include "param_answer.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"
#include "uart_list.h"

namespace {

enum class Kind { kCount, kInit, kReg, kId, kInt };
struct Key {
  Kind kind;
  int32_t (*read)(const CUart&);
};

// Scripts ask these keys in loops over the channels: a table hashed on the
// few characters that tell them apart finds one with a single comparison.
struct KeyHash {
  size_t operator()(std::string_view k) const {
    const size_t n = k.size();
    return n < 2 ? n
                 : n * 131 + static_cast<unsigned char>(k[n - 1]) * 31 +
                       static_cast<unsigned char>(k[n - 2]) * 7 + static_cast<unsigned char>(k[n / 2]);
  }
};

const std::unordered_map<std::string_view, Key, KeyHash>& Keys() {
  static const std::unordered_map<std::string_view, Key, KeyHash> keys = {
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
#if PELK_UART_HAS_CLOCK
    {"CFG_UART_CLK",
     {Kind::kInt,
      [](const CUart& u) -> int32_t { return static_cast<int32_t>(static_cast<uint32_t>(u.clock)); }}},
#endif
    {"CFG_UART_RTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.rxTrigger; }}},
    {"CFG_UART_TTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.txTrigger; }}},
    {"CFG_UART_FIFO", {Kind::kInt, [](const CUart& u) -> int32_t { return u.fifo ? 1 : 0; }}},
  };
  return keys;
}

}  // namespace

int CTZ2kDocument::GetUartParam(const char* name, int type, int index, int, void* value) {
  if (!StartsWith(name, "CFG_PERIPH_UART") && !StartsWith(name, "CFG_UART")) return 0;
  const auto& keys = Keys();
  const auto found = keys.find(name);
  if (found == keys.end()) return 0;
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
      // The register text comes from the settings' channel, whatever the
      // project's records are.
      const CTZ2kSettings* chip = GetTZ2kSettings();
      const ORMEL::CQRINOrmelVrlUart::Channel* channel = chip ? chip->GetUartChannel(index) : nullptr;
      return channel ? AnswerText(type, value, channel->GetUartReg()) : 0;
    }
    case Kind::kId:
    case Kind::kInt:
      break;
  }
  // An index that names no UART record is no query of these keys.
  const CUart* uart = UartAt(config->uarts, index);
  if (!uart) return 0;
  if (key.kind == Kind::kId) return AnswerText(type, value, uart->id);
  return AnswerInt(type, value, key.read(*uart));
}
